#include "player/player.h"

#include "duel/game_mat.h"
#include "player/hover.h"

namespace zarnok {

void installPlayer(GameMat& mat) {
    installHover(mat);
}

}  // namespace zarnok
