// SPDX-License-Identifier: GPL-3.0-or-later

// What a window manager does when the player closes the game's window: WM_DELETE_WINDOW to the
// mat, the program's window with "Zarnok" in its title. False when there is no such window.
#pragma once

#include <QtGlobal>

bool requestMatClose(qint64 pid, int patienceMs);
// The same request to one window. False without a display.
bool requestWindowClose(unsigned long window);
