// SPDX-License-Identifier: GPL-3.0-or-later

// Installs into the mat's controls the reactions of the turn cycle, the set-up panel and the game
// end.
#pragma once

namespace zarnok {

class GameMat;

void installDuel(GameMat& mat);

}  // namespace zarnok
