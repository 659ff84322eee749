// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/player.h"

#include "duel/game_mat.h"
#include "player/drag_drop.h"
#include "player/hover.h"
#include "player/keyboard.h"
#include "player/slot_menus.h"

namespace zarnok {

// Each step assigns handlers to the mat's controls or connects their signals, so the controls must
// already exist.
void installPlayer(GameMat& mat) {
    installDragDrop(mat);
    installSlotMenus(mat);
    installHover(mat);
    keyboard::install(mat);
}

}  // namespace zarnok
