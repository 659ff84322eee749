// SPDX-License-Identifier: GPL-3.0-or-later

// A kept duel is checked whole before anything of it reaches the mat: a file that was damaged,
// edited or written by a faulty build never brings a duel the rules could not reach.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace zarnok {

class GameMat;

// What makes the snapshot one the game could not have left, in the player's words; nothing when
// it is sound. The mat holds the card collection in use.
std::optional<QString> snapshotProblem(const GameMat& mat, const QJsonObject& snapshot);

}  // namespace zarnok
