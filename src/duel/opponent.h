// SPDX-License-Identifier: GPL-3.0-or-later

// Who sits in the computer's seat. Classic plays by the fixed rules of computer/, Challenging
// weighs its moves from what it can see (challenging/). The player's choice takes effect when a
// new game deals its first hand, never in the middle of one.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace zarnok {

enum class Opponent { Classic, Challenging };

// "classic" or "challenging": the word the settings, the driver and recordings use.
QString opponentName(Opponent opponent);
std::optional<Opponent> opponentFromName(const QString& name);

// The computer's seat as the turn driver calls it: the cards placed after its deal, and its turn.
struct OpponentMoves {
    std::function<void()> placeCards;
    std::function<void()> playTurn;
};

}  // namespace zarnok
