// SPDX-License-Identifier: GPL-3.0-or-later

// A kept duel is checked whole before anything of it reaches the mat: a file that was damaged,
// edited or written by a faulty build never brings a duel the rules could not reach.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "duel/game_mat.h"

namespace zarnok {

// The largest kept duel read at all, and the most lines of a list (the battle log) and the
// longest text a kept duel may hold: far beyond any real duel.
constexpr qint64 kMaxKeptDuelBytes = 16 * 1024 * 1024;
constexpr int kMaxKeptLines = 10000;
constexpr int kMaxKeptText = 4096;

// The reason a kept duel over those limits is refused.
QString tooLargeForAKeptDuel();

// What makes the snapshot one the game could not have left, in the player's words; nothing when
// it is sound. `p1` and `p2` are its decks as read; the mat holds the collection in use.
std::optional<QString> snapshotProblem(const GameMat& mat, const QJsonObject& snapshot,
                                       const Deck& p1, const Deck& p2);

}  // namespace zarnok
