#include "music/music.h"

#include "duel/game_mat.h"

namespace zarnok {

void installMusic(GameMat& mat) {
    (void)mat;
}

}  // namespace zarnok
