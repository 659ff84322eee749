// SPDX-License-Identifier: GPL-3.0-or-later

// A standstill: the human's turn begins, he can neither play, activate nor attack, and the
// computer's last turn changed nothing on the mat. Neither duelist can ever move again, so the
// game says so and starts afresh as when the decks run out; nobody scores.
#pragma once

#include <QLatin1String>
#include <QStringList>

namespace zarnok {

class GameMat;

inline constexpr QLatin1String kStandstillMessage{
    "Neither duelist can move: this game stands still. Reshuffling both decks..."};

// What the computer's turn could change: every slot, both graveyards and both life points.
QStringList matSnapshot(const GameMat& mat);

// A hand card fits a free slot of its kind, a magic card of his can be activated, or one of his
// monsters has a target.
bool humanCanMove(const GameMat& mat);

// The message, then a cleared mat with both decks reloaded and a new game to deal.
void declareStandstill(GameMat& mat);

}  // namespace zarnok
