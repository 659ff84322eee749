// SPDX-License-Identifier: GPL-3.0-or-later

// A duel kept from one run of the game to the next: the whole mat as it waits for input (every
// control, every duel field, both decks in their order) and the random draws still to come, as
// one JSON object. Brought back, the mat waits for the same input and plays on as it would have.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <array>
#include <unordered_set>

#include "duel/game_mat.h"

namespace zarnok {

class GameMat;

// The snapshot's layout; a snapshot of another version is not brought back.
constexpr int kDuelSnapshotVersion = 3;

// What the last snapshot wrote out. One is taken at every step and most steps change a few
// controls and no deck, so a control is written out again only when it changed, and a deck only
// when it differs. The duel's fields and the draws are small and written out every time.
struct SnapshotCache {
    std::array<Deck, 2> decks;
    std::array<QJsonArray, 2> deckJson;
    QJsonObject controls;                        // empty until the first snapshot
    std::unordered_set<const Control*> changed;  // since the last snapshot
};

QJsonObject takeSnapshot(const GameMat& mat, SnapshotCache* cache = nullptr);
// Whether restoreSnapshot would take it; the reason when not.
bool isUsableSnapshot(const GameMat& mat, const QJsonObject& snapshot, QString* problem);
// Puts the snapshot's duel on the mat. False, with the reason, when it is not a snapshot this
// version can use; the mat is then left as it was. The card pictures come from the card
// database in use (the player's, never one the snapshot names), the window's state (minimized or
// not) and the music stay as they are.
bool restoreSnapshot(GameMat& mat, const QJsonObject& snapshot, QString* problem);

}  // namespace zarnok
