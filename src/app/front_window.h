// SPDX-License-Identifier: GPL-3.0-or-later

// Brings the game to the front, as a second start of the program asks: its main window (the
// splash while the intro plays, the mat after it) restored if minimized, raised and given the
// keyboard, with a dialog that blocks it on top.
#pragma once

namespace zarnok {

void bringGameToFront();

}  // namespace zarnok
