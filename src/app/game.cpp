// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game.h"

#include "challenging/challenging.h"
#include "combat/combat.h"
#include "computer/computer.h"
#include "duel/duel.h"
#include "duel/game_mat.h"
#include "duel/window_title.h"
#include "magic/magic.h"
#include "music/music.h"
#include "player/player.h"

namespace zarnok {

// Each subsystem installs its reactions on the same mat in turn, starting with the duel and ending
// with the window title.
void installGame(GameMat& mat) {
    installDuel(mat);
    installPlayer(mat);
    installCombat(mat);
    installMagic(mat);
    installComputer(mat);
    installChallenging(mat);
    installMusic(mat);
    installWindowTitle(mat);
}

}  // namespace zarnok
