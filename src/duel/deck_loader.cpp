// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/deck_loader.h"

#include <QFile>
#include <QLoggingCategory>

#include "carddb/picture_reader.h"
#include "duel/game_mat.h"
#include "engine/platform.h"

namespace zarnok {

namespace {

Q_LOGGING_CATEGORY(lcDeckLoader, "zarnok.carddb.decks")

// One load, both phases. The mat changes only once the keys are written: a failed load leaves
// the old decks, their size and the deck positions as they were, so dealing never reads cards
// that were not loaded and the next deal asks for a reshuffle again.
std::optional<carddb::DbError> loadOnce(GameMat& mat) {
    const carddb::KeyResult keys = carddb::writeKeys(mat.DbPath, mat.random);
    if (keys.error) {
        return keys.error;
    }
    carddb::Decks decks = carddb::readDecks(mat.DbPath);
    mat.DeckSize = decks.deckSize;
    mat.P1Deck = std::move(decks.p1);
    mat.P2Deck = std::move(decks.p2);
    mat.P1DeckPos = 0;
    mat.P2DeckPos = 0;
    return {};
}

// The open picture connection lives with the mat, as a child of its window control.
carddb::PictureReader* pictureReader(const GameMat& mat) {
    return mat.Game_Mat->findChild<carddb::PictureReader*>(QString(), Qt::FindDirectChildrenOnly);
}

void closePictureReader(const GameMat& mat) {
    delete pictureReader(mat);
}

// Pictures are decoded in memory; a TmpPict.jpg an older game left in the program folder goes
// when the first lookup opens the file, not at every lookup.
void removeLeftoverPicture(const GameMat& mat) {
    const QString leftover = mat.AppDir + QStringLiteral("TmpPict.jpg");
    if (QFile::exists(leftover) && !QFile::remove(leftover)) {
        qCWarning(lcDeckLoader) << "cannot remove" << leftover;
    }
}

carddb::PictureReader& openPictureReader(const GameMat& mat) {
    carddb::PictureReader* reader = pictureReader(mat);
    if (reader && reader->path() != mat.DbPath) {
        closePictureReader(mat);
        reader = nullptr;
    }
    if (reader)
        return *reader;
    removeLeftoverPicture(mat);
    return *new carddb::PictureReader(mat.DbPath, mat.Game_Mat);
}

}  // namespace

std::optional<carddb::DbError> LoadDecks(GameMat& mat) {
    // Each load opens the file afresh: a file replaced since the last lookup is read anew.
    closePictureReader(mat);
    const std::optional<carddb::DbError> error = loadOnce(mat);
    if (!error) {
        return {};
    }
    mat.dialogs.message(customerLoadMessage(*error));
    chooseDatabaseFile(mat);
    return loadOnce(mat);
}

QString customerLoadMessage(const carddb::DbError& error) {
    return error.description + QLatin1Char(' ') + QString::number(error.number) +
           QStringLiteral(" ...During Customer Load");
}

void chooseDatabaseFile(GameMat& mat) {
    if (const std::optional<QString> path = mat.dialogs.chooseDatabase()) {
        mat.DbPath = *path;
    }
}

Picture ShowCardPicture(GameMat& mat, const QString& cardName) {
    const carddb::PictureLookup lookup = openPictureReader(mat).find(cardName);
    if (lookup.error) {
        // The next lookup opens the file again: it may be back by then.
        closePictureReader(mat);
        qCWarning(lcDeckLoader) << lookup.error->description;
    }
    mat.Text1->setText(lookup.found ? lookup.storedName : cardName);
    mat.DBPicture->setPicture(Picture::face(cardName, lookup.bytes));
    return mat.DBPicture->picture();
}

Picture cardPicture(GameMat& mat, const Deck& deck, int row) {
    return ShowCardPicture(mat, mat.cardText(deck, row, column::kName));
}

}  // namespace zarnok
