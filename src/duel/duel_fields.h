// SPDX-License-Identifier: GPL-3.0-or-later

// The one list of the mat's fields: the duel's own, which a kept duel holds, and the run's (the
// music, the folders), which it does not. The kept duel, the state dump and the driver's `get`
// all read this list, so a field added here is kept, dumped and readable at once.
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "duel/game_mat.h"

namespace zarnok {

struct FieldSpec {
    QString name;
    int indexes = 0;  // how many index arguments the field takes (0, 1 or 2)
};

struct MatField {
    FieldSpec about;
    // The value as text, as the driver reads it; nothing when an index is out of range.
    std::function<std::optional<QString>(const GameMat&, const QList<int>&)> read;
    // The duel's own fields only (empty for the run's): the value as the kept duel holds it,
    // its check (throws a KeptDuelRefusal) and its return to the mat once checked.
    std::function<QJsonValue(const GameMat&)> save;
    std::function<void(const GameMat&, const QJsonValue&)> check;
    std::function<void(GameMat&, const QJsonValue&)> load;
    Deck GameMat::*deck = nullptr;  // a deck, which a snapshot writes out only when it changed
    // In the state dump; not the battle speed, the player's choice of how battles show, which a
    // replay of the same duel may make otherwise.
    bool dumped = true;

    bool isKept() const { return static_cast<bool>(save); }
};

const std::vector<MatField>& allMatFields();

// A deck as a kept duel holds it: each card value keeps its type.
QJsonArray deckJson(const Deck& deck);
std::optional<Deck> deckFrom(const QJsonValue& json);

}  // namespace zarnok
