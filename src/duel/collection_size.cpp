// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/collection_size.h"

#include <QDir>
#include <QLoggingCategory>
#include <algorithm>

#include "carddb/card_rules.h"
#include "duel/deck_loader.h"
#include "duel/game_mat.h"
#include "duel/turn_cycle.h"
#include "engine/platform.h"

Q_LOGGING_CATEGORY(lcCollection, "zarnok.carddb.collection")

namespace zarnok {

namespace {

// A load that failed half way can leave tables shorter than DeckSize says.
int cardsInDecks(const GameMat& mat) {
    // The shorter of the two tables caps the count, and so does DeckSize: with DeckSize 40, P1Deck
    // 40 rows and P2Deck 12 rows, the result is 12.
    const int rows = static_cast<int>(std::min(mat.P1Deck.size(), mat.P2Deck.size()));
    return std::min<int>(mat.DeckSize, rows);
}

}  // namespace

QString collectionTooSmallMessage(const QString& file, int cards) {
    return QStringLiteral("The card collection %1 holds %2 %3; a duel needs at least %4.")
        .arg(QDir::toNativeSeparators(file))
        .arg(cards)
        .arg(cards == 1 ? QStringLiteral("card") : QStringLiteral("cards"))
        .arg(carddb::kMinDeckSize);
}

bool ensurePlayableCollection(GameMat& mat) {
    // The collection is weighed again after every reload, so a newly chosen file that is still too
    // small brings the message and the dialog back; only a cancelled dialog leaves the loop early.
    while (cardsInDecks(mat) < carddb::kMinDeckSize) {
        qCInfo(lcCollection) << mat.DbPath << "holds too few cards:" << cardsInDecks(mat);
        mat.dialogs.message(collectionTooSmallMessage(mat.DbPath, cardsInDecks(mat)));
        const std::optional<QString> chosen = mat.dialogs.chooseDatabase();
        if (!chosen) {
            return false;
        }
        // The new path is set before reloading, because reloadDecks reads from mat.DbPath.
        mat.DbPath = *chosen;
        reloadDecks(mat);
    }
    return true;
}

}  // namespace zarnok
