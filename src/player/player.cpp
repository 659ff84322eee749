#include "player/player.h"

#include "duel/game_mat.h"
#include "player/slot_menus.h"

namespace zarnok {

void installPlayer(GameMat& mat) {
    installSlotMenus(mat);
}

}  // namespace zarnok
