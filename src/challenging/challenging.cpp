// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/challenging.h"

#include "challenging/challenger_turn.h"
#include "challenging/observation.h"
#include "duel/game_mat.h"

namespace zarnok {

namespace {

// Forwards both Opponent hooks to the Challenging free functions for the mat it was built with. It
// holds a reference, so the mat must outlive it.
class ChallengingOpponent final : public Opponent {
public:
    explicit ChallengingOpponent(GameMat& mat) : mat_(mat) {}
    void placeCards() override { ChallengerPlaceCards(mat_); }
    void playTurn() override { ChallengerTurn(mat_); }

private:
    GameMat& mat_;
};

}  // namespace

// Replaces whatever opponent sat in the Challenging seat, then connects the watchers that remember
// the human monsters a battle revealed.
void installChallenging(GameMat& mat) {
    mat.opponents[static_cast<size_t>(OpponentKind::Challenging)] =
        std::make_unique<ChallengingOpponent>(mat);
    watchRevealedMonsters(mat);
}

}  // namespace zarnok
