// The game's side of the card database: loading both decks into the mat with the player's
// messages and the database file dialog, and showing a card's picture.
#pragma once

#include <optional>

#include "carddb/card_database.h"

namespace zarnok {

// Loads both decks into the mat. A phase 1 failure shows the message, the file dialog and makes
// one more attempt; a failure of that attempt is returned to the caller.
std::optional<carddb::DbError> LoadDecks(GameMat& mat);

// The message text of a load failure: description, one blank, number, " ...During Customer Load".
QString customerLoadMessage(const carddb::DbError& error);

// The database file dialog: a chosen file becomes DbPath; a cancelled dialog keeps the old path.
void chooseDatabaseFile(GameMat& mat);

// Puts the named card's picture into DBPicture and its stored name into Text1. A card without a
// picture, or one that does not decode, gets a picture drawn with its name; the game goes on.
void ShowCardPicture(GameMat& mat, const QString& cardName);

}  // namespace zarnok
