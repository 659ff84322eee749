// SPDX-License-Identifier: GPL-3.0-or-later

// The game's side of the card database: loading both decks into the mat with the player's
// messages and the database file dialog, and showing a card's picture.
#pragma once

#include <optional>

#include "carddb/card_database.h"
#include "engine/picture.h"

namespace zarnok {

class GameMat;

// Loads both decks into the mat; the deck positions go back to 0. A phase 1 failure shows the
// message, the file dialog and makes one more attempt; a failure of that attempt is returned to
// the caller. A failed attempt changes nothing of the decks, their size or the positions.
std::optional<carddb::DbError> LoadDecks(GameMat& mat);

// The message text of a load failure: description, one blank, number, " ...During Customer Load".
QString customerLoadMessage(const carddb::DbError& error);

// The database file dialog: a chosen file becomes DbPath; a cancelled dialog keeps the old path.
void chooseDatabaseFile(GameMat& mat);

// The named card's picture, also left in DBPicture, with its stored name in Text1 (the name
// asked for when no record has it). A card without a picture, or one that does not decode, gets
// a face drawn with its name; the game goes on. The lookup's connection stays open with the mat
// between lookups (it holds no lock then); LoadDecks closes it before writing.
Picture ShowCardPicture(GameMat& mat, const QString& cardName);
// The picture of the card in `row` of `deck`.
Picture cardPicture(GameMat& mat, const Deck& deck, int row);

}  // namespace zarnok
