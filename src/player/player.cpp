#include "player/player.h"

#include "duel/game_mat.h"
#include "player/drag_drop.h"
#include "player/hover.h"

namespace zarnok {

void installPlayer(GameMat& mat) {
    installDragDrop(mat);
    installHover(mat);
}

}  // namespace zarnok
