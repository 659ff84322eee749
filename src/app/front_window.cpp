// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/front_window.h"

#include <QApplication>
#include <QWidget>

namespace zarnok {

namespace {

void toFront(QWidget& window) {
    // Full screen stays full screen; only the minimized state goes.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void bringGameToFront() {
    // The main windows have no parent; the game's dialogs stand over the mat.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->parentWidget() && window->isVisible() &&
            (type == Qt::Window || type == Qt::SplashScreen))
            toFront(*window);
    }
    if (QWidget* blocking = QApplication::activeModalWidget())
        toFront(*blocking);
}

}  // namespace zarnok
