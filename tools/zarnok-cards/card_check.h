// SPDX-License-Identifier: GPL-3.0-or-later

// What `zarnok-cards check` and `list` find in a card database file.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zarnok::cards {

struct CheckReport {
    int cards = 0;
    QStringList problems;  // the game would misread these
    QStringList notes;     // the game copes (a card without a picture gets one drawn)
};

// What the game cannot use as intended: a missing table or field, a card without a name or with
// the name of another, a monster without attack or defence, a value outside 0 to 32767, a type
// that is "Magic" in other letter case, a level that is no 16-bit number, a picture that does
// not decode, fewer cards than a duel needs or more than a deck holds.
CheckReport checkCardFile(const QString& path);

// A collection of fewer cards than a duel needs, or of more than a deck holds, is one the game
// refuses: `check` reports it and `build` does not write it.
std::optional<QString> cardCountProblem(qsizetype cards);

// Each card as one line (name, type, attack, defence, picture size), in name order. Returns the
// failure that kept the file from being read, or an empty text.
QString listCards(const QString& path, const std::function<void(const QString&)>& line);

}  // namespace zarnok::cards
