// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the game fits the screen it opens on, its title bar and frame included: a
// window asks for the room there and is placed inside it.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zarnok::screen {

// The screen's area for windows under `near` (the primary screen's without it).
QRect available(const QWidget* near);

// The largest inside a window may have there: the available area less what a window manager
// adds around it.
QSize room(const QWidget* near);

// `wanted`, shrunk where needed to fit the room, its aspect kept.
QSize fitted(const QSize& wanted, const QWidget* near);

// Centres `window` over `over` (or the screen), moved onto the available area where it would
// stick out.
void place(QWidget& window, const QWidget* over);

}  // namespace zarnok::screen
