// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for the start-up benchmark: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(600, 440);
    window.show();
    return QApplication::exec();
}
