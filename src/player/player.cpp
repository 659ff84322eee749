// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/player.h"

#include "duel/game_mat.h"
#include "player/drag_drop.h"
#include "player/hover.h"
#include "player/slot_menus.h"

namespace zarnok {

void installPlayer(GameMat& mat) {
    installDragDrop(mat);
    installSlotMenus(mat);
    installHover(mat);
}

}  // namespace zarnok
