// The card database: an SQLite file with the table `Card Information`. Failures come back as
// values; the game's boundary (deck_loader) turns them into the player's messages.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "duel/game_mat.h"

namespace zarnok {

class Random;

namespace carddb {

// A database failure: the engine's description and its number (the SQLite result code).
struct DbError {
    QString description;
    int number = 0;
};

// Phase 1 of a deck load: gives every named card two fresh random keys, in name order, the
// human's before the computer's, written in one transaction. Returns the number of keyed cards.
struct KeyResult {
    std::optional<DbError> error;
    qint16 deckSize = 0;
};
KeyResult writeKeys(const QString& path, Random& random);

// Phase 2: both decks in their players' key order (cards without a key are not selected).
// Nothing fails here: an unreadable value stays empty, a missing record leaves its row empty.
// Each deck has deckSize + 1 rows; the last stays empty.
struct Decks {
    qint16 deckSize = 0;
    Deck p1, p2;
};
Decks readDecks(const QString& path);

// A card's picture by name (bound parameter). `found` is false when no record has the name;
// `image` is null when the record holds no picture or one that does not decode.
struct PictureLookup {
    bool found = false;
    QString storedName;
    QImage image;
    std::optional<DbError> error;
};
PictureLookup lookupPicture(const QString& path, const QString& cardName);

}  // namespace carddb
}  // namespace zarnok
