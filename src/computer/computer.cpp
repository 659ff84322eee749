// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/computer.h"

#include "computer/computer_turn.h"
#include "computer/placement.h"
#include "duel/game_mat.h"

namespace zarnok {

namespace {

// Routes the Opponent calls to the classic rule functions. It keeps a reference to the mat, which
// owns it through its opponents table.
class ClassicOpponent final : public Opponent {
public:
    explicit ClassicOpponent(GameMat& mat) : mat_(mat) {}
    void placeCards() override { PlaceComputerCards(mat_); }
    void playTurn() override { ComputerTurn(mat_); }

private:
    GameMat& mat_;
};

}  // namespace

void installComputer(GameMat& mat) {
    // The enum value indexes the mat's opponent table. Installing again replaces and destroys the
    // earlier Classic opponent.
    mat.opponents[static_cast<size_t>(OpponentKind::Classic)] =
        std::make_unique<ClassicOpponent>(mat);
}

}  // namespace zarnok
