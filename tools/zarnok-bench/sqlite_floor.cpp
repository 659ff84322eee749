// SPDX-License-Identifier: GPL-3.0-or-later

#include "sqlite_floor.h"

#include <QFile>
#include <vector>

#include <sqlite3.h>

#include "engine/random.h"

namespace zarnok::bench {

namespace {

// Gives every named card two keys from 1 to the deck size, one for each player, inside a single
// transaction. BEGIN IMMEDIATE takes the write lock before any read. Because the steps are chained
// with &&, nothing runs after a step fails. Cards with no name get no key.
bool writeKeys(sqlite3* db, Random& random) {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* update = nullptr;
    std::vector<sqlite3_int64> rowIds;
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db,
                                 "SELECT rowid FROM \"Card Information\" WHERE \"Card Name\" IS "
                                 "NOT NULL ORDER BY \"Card Name\", rowid",
                                 -1, &select, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db,
                                 "UPDATE \"Card Information\" SET \"P1CardOrder\" = ?, "
                                 "\"P2CardOrder\" = ? WHERE rowid = ?",
                                 -1, &update, nullptr) == SQLITE_OK;
    // The rowids are collected before any update, so the update never runs while the select is
    // stepping over the same table.
    while (ok && sqlite3_step(select) == SQLITE_ROW) {
        rowIds.push_back(sqlite3_column_int64(select, 0));
    }
    // deckSize counts only the named cards found above. Keys are drawn independently, so two cards
    // may share one.
    const int deckSize = static_cast<int>(rowIds.size());
    for (size_t i = 0; ok && i < rowIds.size(); ++i) {
        sqlite3_bind_int(update, 1, random.draw1ToN(deckSize));
        sqlite3_bind_int(update, 2, random.draw1ToN(deckSize));
        sqlite3_bind_int64(update, 3, rowIds[i]);
        // Resetting the statement lets it run again with the next row's bindings.
        ok = sqlite3_step(update) == SQLITE_DONE && sqlite3_reset(update) == SQLITE_OK;
    }
    sqlite3_finalize(select);
    sqlite3_finalize(update);
    return ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Adds up the byte length of each text value and the integer value of every other value in the
// first eight columns, so the reads cannot be optimised away. A NULL reads as 0. Returns -1 if the
// query does not prepare.
qint64 readDeck(sqlite3* db, const char* query) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, query, -1, &select, nullptr) != SQLITE_OK) {
        return -1;
    }
    qint64 sum = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int column = 0; column < 8; ++column) {
            sum += sqlite3_column_type(select, column) == SQLITE_TEXT
                       ? sqlite3_column_bytes(select, column)
                       : sqlite3_column_int64(select, column);
        }
    }
    sqlite3_finalize(select);
    return sum;
}

}  // namespace

qint64 floorLoadDecks(const QString& path, Random& random) {
    const QByteArray file = QFile::encodeName(path);
    sqlite3* db = nullptr;
    // The file is opened read-write only for the keys, then reopened read-only for the reads.
    bool ok = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              writeKeys(db, random);
    sqlite3_close(db);
    if (!ok || sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        return -1;
    }
    const char* columns =
        "SELECT \"Card Name\", \"Card Attack\", \"Card Defense\", \"Card Location\", \"Card "
        "Type\", \"Card Attribute\", \"Card Level\", \"Card Description\" FROM \"Card "
        "Information\" ";
    // Player 1's deck is read first, then player 2's. Each is ordered by its own key, and rowid
    // breaks ties between equal keys.
    const qint64 sum =
        readDeck(db, (QByteArray(columns) + "WHERE \"P1CardOrder\" IS NOT NULL ORDER BY "
                                            "\"P1CardOrder\", rowid")
                         .constData()) +
        readDeck(db, (QByteArray(columns) + "WHERE \"P2CardOrder\" IS NOT NULL ORDER BY "
                                            "\"P2CardOrder\", rowid")
                         .constData());
    sqlite3_close(db);
    return sum;
}

}  // namespace zarnok::bench
