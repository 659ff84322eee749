#include "duel/duel.h"

#include "duel/game_mat.h"

namespace zarnok {

void installDuel(GameMat& mat) {
    (void)mat;
}

}  // namespace zarnok
