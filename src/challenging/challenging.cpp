// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/challenging.h"

#include "challenging/challenger_turn.h"
#include "challenging/observation.h"
#include "duel/game_mat.h"

namespace zarnok {

void installChallenging(GameMat& mat) {
    mat.opponentMoves[static_cast<size_t>(Opponent::Challenging)] = {
        [&mat] { ChallengerPlaceCards(mat); }, [&mat] { ChallengerTurn(mat); }};
    watchRevealedMonsters(mat);
}

}  // namespace zarnok
