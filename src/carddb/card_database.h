// SPDX-License-Identifier: GPL-3.0-or-later

// The card database: an SQLite file with the table `Card Information`. Failures come back as
// values; the game's boundary (deck_loader) turns them into the player's messages.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "carddb/card_row.h"
#include "carddb/db_error.h"

namespace zarnok {

class Random;

namespace carddb {

// The most cards a deck can count (`DeckSize` is 16-bit).
constexpr int kMaxDeckSize = 32767;

// Phase 1 of a deck load: gives every named card two fresh random keys, in name order, the
// human's before the computer's, written in one transaction: all or none. The generator is
// seeded from the clock once the cards are counted. Returns the number of keyed cards.
struct KeyResult {
    std::optional<DbError> error;
    qint16 deckSize = 0;
};
KeyResult writeKeys(const QString& path, Random& random);

// Phase 2: both decks in their players' key order (cards without a key are not selected).
// Nothing fails here: a missing field leaves its column empty, a missing record its row, and a
// file that cannot be read gives two empty decks. Each deck has deckSize + 1 rows; the last
// stays empty. The picture bytes (column 8) are not read: the game fetches pictures by name.
struct Decks {
    qint16 deckSize = 0;
    Deck p1, p2;
};
Decks readDecks(const QString& path);

// The SHA-256, in hex, of the cards as the game deals them (the deck columns of the named cards,
// in name order). The shuffle keys are left out: a duel leaves it as it was. Nothing when the
// file cannot be read.
std::optional<QString> cardsChecksum(const QString& path);

// A card's picture by name, as stored: `found` is false when no record has the name; `bytes`
// are empty when the record holds no picture.
struct PictureLookup {
    bool found = false;
    QString storedName;
    QByteArray bytes;
    std::optional<DbError> error;
};
PictureLookup lookupPicture(const QString& path, const QString& cardName);

// Stored picture bytes as an image; null when they do not decode.
QImage decodePicture(const QByteArray& bytes);

}  // namespace carddb
}  // namespace zarnok
