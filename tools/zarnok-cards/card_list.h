// SPDX-License-Identifier: GPL-3.0-or-later

// A card collection in text form, one card a line:
//   name | attack | defence | type | attribute | level | description
// Blank lines and lines starting with '#' are skipped; an empty attack or defence stays empty.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "carddb/card_art.h"

namespace zarnok::cards {

struct CardList {
    std::vector<carddb::CardFace> cards;
    QStringList problems;  // "line 12: ...", empty when the list is sound
};

CardList parseCardList(const QString& text);
CardList readCardList(const QString& path);

}  // namespace zarnok::cards
