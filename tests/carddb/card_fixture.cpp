// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_fixture.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace zarnok::testing {

// Two-digit names keep name order and number order the same up to 99 cards; for i = 8 the card is
// "Card 09" with attack 900, defence 450 and level 1, since the level runs 1 to 8 and starts over.
std::vector<cards::CardRecord> numberedCards(int count) {
    std::vector<cards::CardRecord> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        carddb::CardFace& card = records[static_cast<size_t>(i)].face;
        card.name = QStringLiteral("Card %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        card.type = QStringLiteral("Beast");
        card.attack = 100 * (i + 1);
        card.defense = 50 * (i + 1);
        card.level = 1 + i % 8;
        card.description = QStringLiteral("Number %1").arg(i + 1);
    }
    return records;
}

void writeCards(const QString& path, const std::vector<cards::CardRecord>& cards) {
    const std::optional<QString> failure = cards::writeCardFile(path, cards);
    // QVERIFY2 returns only from this helper, so a caller goes on after a failed write.
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
}

namespace {

sqlite3* openRaw(const QString& path) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is refused, not made; SQLite may hand back a
    // handle even when opening fails, hence the close.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        qWarning("cannot open %s: %s", qPrintable(path), sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

bool execSql(const QString& path, const QString& sql) {
    sqlite3* db = openRaw(path);
    char* error = nullptr;
    // A failed open leaves db null, which makes ok false and the close below a no-op.
    const bool ok =
        db && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (error) {
        qWarning("%s: %s", qPrintable(sql), error);
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return ok;
}

std::optional<qint64> sqlNumber(const QString& path, const QString& sql) {
    sqlite3* db = openRaw(path);
    sqlite3_stmt* statement = nullptr;
    std::optional<qint64> number;
    // The number is set only when the statement prepares, yields a row and its first column is not
    // null; otherwise the result stays empty.
    if (db &&
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
        number = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return number;
}

// held_ stays false when the file cannot be opened or the begin statement fails.
HeldLock::HeldLock(const QString& path, const char* begin) : db_(openRaw(path)) {
    // IMMEDIATE holds the write lock and lets others read; EXCLUSIVE holds the whole file.
    held_ = db_ && sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
}

HeldLock::~HeldLock() {
    if (db_) {
        // Rolling back ends the transaction and lets the lock go before the connection closes.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
}

TestMat::TestMat(const QString& appDir, const QString& dbPath, quint32 seed)
    : random(seed), mat(Services{scheduler, random, dialogs, audio}, appDir, dbPath) {}

QStringList deckNames(const Deck& deck) {
    QStringList names;
    // The last row is left out; an empty deck gives an empty list, since row + 1 < 0 never holds
    // for size_t.
    for (size_t row = 0; row + 1 < deck.size(); ++row) {
        names << deck[row][column::kName].toString();
    }
    return names;
}

}  // namespace zarnok::testing
