// SPDX-License-Identifier: GPL-3.0-or-later

// The title of the mat window: the fixed "My Zarnok! Game" while the window is shown, and a
// title that scrolls one character to the left every Timer3 tick while it is minimized, so the
// task bar keeps the game in sight.
#pragma once

namespace zarnok {

class GameMat;

void Form_Resize(GameMat& mat);
void Timer3_Timer(GameMat& mat);

// Installs the window's resize reaction and the title timer's tick.
void installWindowTitle(GameMat& mat);

}  // namespace zarnok
