// SPDX-License-Identifier: GPL-3.0-or-later

// The card values the computer reasons with. A value the game cannot use (missing, not a whole
// number, out of range) is nothing, and a comparison with nothing never holds: such a card
// neither attacks nor is attacked by the computer, is neither weak nor strong, and never counts
// as the largest. A battle with it would have no outcome, so the computer never starts one.
#pragma once

#include <optional>

#include "duel/game_mat.h"

namespace zarnok {

using CardValue = std::optional<qint64>;

// value >= limit, when both are there.
bool atLeast(const CardValue& value, const CardValue& limit);

// The larger of the two; a missing value never wins.
qint64 larger(qint64 best, const CardValue& value);

// A computer hand slot holding a monster card whose attack is at most AiStrongLimit.
bool isWeakHandCard(const GameMat& mat, int handSlot);
int weakHandCards(const GameMat& mat);
// A hand of this many weak cards is worth changing: the mass cards and the casket are played.
constexpr int kWeakHand = 3;

}  // namespace zarnok
