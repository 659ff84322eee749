// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_database.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

#include "carddb/card_connection.h"
#include "carddb/card_fields.h"
#include "carddb/picture_reader.h"
#include "engine/random.h"

namespace zarnok::carddb {

namespace {

Q_LOGGING_CATEGORY(lcCardDb, "zarnok.carddb")

using Mode = CardConnection::Mode;

// The named cards in name order; equal names keep the order they were stored in, so a seeded
// shuffle always gives the same decks.
std::optional<DbError> namedCards(const CardConnection& connection, std::vector<qint64>& rowIds) {
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    const QString text =
        QStringLiteral("SELECT rowid FROM %1 WHERE %2 IS NOT NULL ORDER BY %2, rowid")
            .arg(quoted(kTable), quoted(kName));
    if (!query.exec(text)) {
        return connection.failure(QStringLiteral("Cannot read the cards of"), query.lastError());
    }
    while (query.next()) {
        rowIds.push_back(query.value(0).toLongLong());
    }
    return {};
}

std::optional<DbError> storeKeys(const CardConnection& connection,
                                 const std::vector<qint64>& rowIds, Random& random) {
    QSqlQuery update(connection.database());
    const QString text = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE rowid = ?")
                             .arg(quoted(kTable), quoted(kP1Order), quoted(kP2Order));
    if (!update.prepare(text)) {
        return connection.failure(QStringLiteral("Cannot shuffle"), update.lastError());
    }
    const int deckSize = static_cast<int>(rowIds.size());
    for (const qint64 rowId : rowIds) {
        update.bindValue(0, random.draw1ToN(deckSize));
        update.bindValue(1, random.draw1ToN(deckSize));
        update.bindValue(2, rowId);
        if (!update.exec()) {
            return connection.failure(QStringLiteral("Cannot shuffle"), update.lastError());
        }
    }
    return {};
}

std::optional<DbError> keyCards(const CardConnection& connection, Random& random,
                                qint16& deckSize) {
    std::vector<qint64> rowIds;
    if (auto error = namedCards(connection, rowIds)) {
        return error;
    }
    if (rowIds.size() > static_cast<size_t>(kMaxDeckSize)) {
        return DbError{
            QStringLiteral("The card database %1 holds %2 cards; a deck holds at most %3.")
                .arg(connection.path())
                .arg(rowIds.size())
                .arg(kMaxDeckSize),
            dberror::kTooManyCards};
    }
    deckSize = static_cast<qint16>(rowIds.size());
    random.seedFromClock();
    return storeKeys(connection, rowIds, random);
}

// One statement on its own query, so that no other statement is pending when it runs.
std::optional<DbError> run(const CardConnection& connection, const QString& text) {
    QSqlQuery query(connection.database());
    if (!query.exec(text)) {
        return connection.failure(QStringLiteral("Cannot shuffle"), query.lastError());
    }
    return {};
}

// The deck columns 0 to 7 that the table holds; a missing field reads as empty.
QString deckColumns(const CardConnection& connection) {
    const QSqlRecord fields = connection.database().record(kTable);
    QStringList columns;
    for (int column = 0; column < column::kPicture; ++column) {
        const QString& field = kCardFields[column];
        columns << (fields.contains(field) ? quoted(field) : QStringLiteral("NULL"));
    }
    return columns.join(QStringLiteral(", "));
}

// Reads the cards that hold a key, in key order, into `deck` from row 0, at most `limit` rows.
// Cards with equal keys come in the order they were stored, so that a seed gives the same decks
// with every SQLite.
void readDeck(const CardConnection& connection, const QString& key, int limit, Deck& deck) {
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    const QString text = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS NOT NULL ORDER BY %3, rowid")
                             .arg(deckColumns(connection), quoted(kTable), quoted(key));
    if (!query.exec(text)) {
        qCWarning(lcCardDb).noquote()
            << connection.failure(QStringLiteral("Cannot read a deck of"), query.lastError())
                   .description;
        return;
    }
    for (size_t row = 0; row < static_cast<size_t>(limit) && query.next(); ++row) {
        if (row == deck.size()) {
            deck.emplace_back();
        }
        for (int column = 0; column < column::kPicture; ++column) {
            deck[row][column] = query.value(column);
        }
    }
}

}  // namespace

KeyResult writeKeys(const QString& path, Random& random) {
    const CardConnection connection(path, Mode::ReadWrite);
    if (connection.openError()) {
        return {connection.openError(), 0};
    }
    KeyResult result;
    // IMMEDIATE takes the write lock first: a file another program holds fails before any key.
    result.error = run(connection, QStringLiteral("BEGIN IMMEDIATE"));
    if (result.error) {
        return result;
    }
    result.error = keyCards(connection, random, result.deckSize);
    if (!result.error) {
        result.error = run(connection, QStringLiteral("COMMIT"));
    }
    if (result.error) {
        run(connection, QStringLiteral("ROLLBACK"));
    }
    return result;
}

Decks readDecks(const QString& path) {
    Decks decks;
    const CardConnection connection(path, Mode::ReadOnly);
    if (connection.openError()) {
        qCWarning(lcCardDb) << "decks not read:" << connection.openError()->description;
    } else {
        // The human's deck sets the size; the computer's is read into a deck of that size.
        readDeck(connection, kP1Order, kMaxDeckSize, decks.p1);
        decks.deckSize = static_cast<qint16>(decks.p1.size());
        decks.p2.resize(decks.p1.size());
        readDeck(connection, kP2Order, decks.deckSize, decks.p2);
    }
    decks.p1.emplace_back();
    decks.p2.emplace_back();
    return decks;
}

std::optional<QString> cardsChecksum(const QString& path) {
    const CardConnection connection(path, Mode::ReadOnly);
    if (connection.openError())
        return std::nullopt;
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    const QString text = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS NOT NULL ORDER BY %3, rowid")
                             .arg(deckColumns(connection), quoted(kTable), quoted(kName));
    if (!query.exec(text))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (query.next()) {
        for (int column = 0; column < column::kPicture; ++column) {
            const QVariant value = query.value(column);
            // A separator after each field; an empty field and a missing one differ.
            hash.addData(value.isNull() ? QByteArray("\1") : value.toString().toUtf8());
            hash.addData(QByteArray(1, '\0'));
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

PictureLookup lookupPicture(const QString& path, const QString& cardName) {
    return PictureReader(path).find(cardName);
}

QImage decodePicture(const QByteArray& bytes) {
    // A JPEG is named as such: the reader then skips asking every format whether it fits.
    const bool jpeg = bytes.startsWith("\xFF\xD8\xFF");
    return QImage::fromData(bytes, jpeg ? "JPG" : nullptr);
}

}  // namespace zarnok::carddb
