// SPDX-License-Identifier: GPL-3.0-or-later

// A card database failure as the player sees it: a description and a number.
#pragma once

#include <QString>

namespace zarnok::carddb {

// Numbers are SQLite's primary result codes, so a player's report can be looked up.
namespace dberror {
constexpr int kGeneric = 1;        // SQLITE_ERROR: no such table or field, a bad statement
constexpr int kBusy = 5;           // SQLITE_BUSY: another program holds the file
constexpr int kTooManyCards = 18;  // SQLITE_TOOBIG: more cards than a deck can count
constexpr int kCannotOpen = 14;    // SQLITE_CANTOPEN: missing or unreadable file
constexpr int kNotADatabase = 26;  // SQLITE_NOTADB
}  // namespace dberror

struct DbError {
    QString description;
    int number = 0;
};

}  // namespace zarnok::carddb
