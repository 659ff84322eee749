// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/computer.h"

#include "duel/game_mat.h"

namespace zarnok {

void installComputer(GameMat& mat) {
    (void)mat;
}

}  // namespace zarnok
