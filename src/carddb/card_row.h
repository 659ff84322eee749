// SPDX-License-Identifier: GPL-3.0-or-later

// A deck as the card database hands it to the game: one row of ten columns per card.
#pragma once

#include <QVariant>
#include <array>
#include <vector>

namespace zarnok {

// One card: the ten columns of a deck row as the database returned them (null when missing).
// Column 8, the picture bytes, is never kept: the game fetches pictures by name.
using CardRow = std::array<QVariant, 10>;
using Deck = std::vector<CardRow>;

namespace column {
constexpr int kName = 0, kAttack = 1, kDefense = 2, kLocation = 3, kType = 4, kAttribute = 5,
              kLevel = 6, kDescription = 7, kPicture = 8;
}

}  // namespace zarnok
