// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/duel.h"

#include "duel/duel_setup.h"
#include "duel/game_end.h"
#include "duel/game_mat.h"
#include "duel/turn_cycle.h"

namespace zarnok {

// Installs, in this order, the set-up panel's reactions, then the turn cycle's, then the game
// end's.
void installDuel(GameMat& mat) {
    installDuelSetup(mat);
    installTurnCycle(mat);
    installGameEnd(mat);
}

}  // namespace zarnok
