#include "combat/combat.h"

#include "duel/game_mat.h"

namespace zarnok {

void installCombat(GameMat& mat) {
    (void)mat;
}

}  // namespace zarnok
