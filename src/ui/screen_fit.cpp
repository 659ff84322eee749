// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zarnok::screen {

namespace {

// What a window manager adds: a title bar above, a thin border on the other sides.
constexpr int kTitleBar = 40, kBorder = 8;

const QScreen* screenUnder(const QWidget* near) {
    if (near && near->isVisible()) {
        if (const QScreen* screen = QGuiApplication::screenAt(near->geometry().center()))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

}  // namespace

QRect available(const QWidget* near) {
    const QScreen* screen = screenUnder(near);
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 640);
}

QSize room(const QWidget* near) {
    return available(near).size() - QSize(2 * kBorder, kTitleBar + kBorder);
}

QSize fitted(const QSize& wanted, const QWidget* near) {
    const QSize space = room(near);
    if (wanted.width() <= space.width() && wanted.height() <= space.height())
        return wanted;
    return wanted.scaled(space, Qt::KeepAspectRatio);
}

// A window's position is that of its frame, which the window manager puts round its inside.
void place(QWidget& window, const QWidget* over) {
    const QRect space = available(over);
    QRect frame(QPoint(), window.size() + QSize(2 * kBorder, kTitleBar + kBorder));
    frame.moveCenter(over && over->isVisible() ? over->frameGeometry().center() : space.center());
    frame.moveLeft(std::max(space.left(), std::min(frame.left(), space.right() - frame.width())));
    frame.moveTop(std::max(space.top(), std::min(frame.top(), space.bottom() - frame.height())));
    window.move(frame.topLeft());
}

}  // namespace zarnok::screen
