// SPDX-License-Identifier: GPL-3.0-or-later

// Who sits in the computer's seat. Classic plays by the fixed rules of computer/, Challenging
// weighs its moves from what it can see (challenging/). The player's choice takes effect when a
// new game deals its first hand, never in the middle of one. Each opponent installs itself on
// the mat; the turn driver calls whichever is seated, never asking which one it is.
#pragma once

#include <QString>
#include <optional>

namespace zarnok {

enum class OpponentKind { Classic, Challenging };

// "classic" or "challenging": the word the settings, the driver and recordings use.
QString opponentName(OpponentKind opponent);
std::optional<OpponentKind> opponentFromName(const QString& name);

class Opponent {
public:
    virtual ~Opponent() = default;
    // The cards it places from the hand just dealt to it.
    virtual void placeCards() = 0;
    virtual void playTurn() = 0;
};

}  // namespace zarnok
