#include "player/player.h"

#include "duel/game_mat.h"
#include "player/drag_drop.h"

namespace zarnok {

void installPlayer(GameMat& mat) {
    installDragDrop(mat);
}

}  // namespace zarnok
