#include "magic/magic.h"

#include "duel/game_mat.h"

namespace zarnok {

void installMagic(GameMat& mat) {
    (void)mat;
}

}  // namespace zarnok
