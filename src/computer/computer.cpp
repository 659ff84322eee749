// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/computer.h"

#include "computer/computer_turn.h"
#include "computer/placement.h"
#include "duel/game_mat.h"

namespace zarnok {

void installComputer(GameMat& mat) {
    mat.opponentMoves[static_cast<size_t>(Opponent::Classic)] = {
        [&mat] { PlaceComputerCards(mat); }, [&mat] { ComputerTurn(mat); }};
}

}  // namespace zarnok
