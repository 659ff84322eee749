#include "player/player.h"

#include "duel/game_mat.h"

namespace zarnok {

void installPlayer(GameMat& mat) {
    (void)mat;
}

}  // namespace zarnok
