// SPDX-License-Identifier: GPL-3.0-or-later

// One connection to a card database file under a name of its own. A missing file is a failure
// (SQLite would create it). A file another program holds (another game shuffling the same
// collection) is waited for a moment before a statement fails with "database is locked".
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <chrono>
#include <optional>

#include "carddb/db_error.h"

class QSqlError;

namespace zarnok::carddb {

class CardConnection {
public:
    enum class Mode { ReadWrite, ReadOnly };

    CardConnection(const QString& path, Mode mode);
    // Queries made on the connection must be gone before it: Qt warns of a connection in use.
    ~CardConnection();
    CardConnection(const CardConnection&) = delete;
    CardConnection& operator=(const CardConnection&) = delete;

    // The failure that kept the file from opening, if any.
    const std::optional<DbError>& openError() const { return openError_; }
    const QSqlDatabase& database() const { return db_; }
    const QString& path() const { return path_; }  // as the player writes it

    // A failed statement in the player's words: what was being done, the file and SQLite's
    // reason, with SQLite's result code as the number.
    DbError failure(const QString& action, const QSqlError& error) const;

    // How long each connection opened from now on waits for another program's lock.
    static void setBusyTimeout(std::chrono::milliseconds wait);
    // Whether a write waits for the disk to hold it (the default), so that a power loss cannot
    // damage the file. Off, SQLite leaves that to the system: for programs whose runs shuffle
    // the decks by the hundred and may lose the file.
    static void setDurableWrites(bool durable);
    // The failures of this process so far because a file stayed locked beyond that wait.
    static int lockedFailures();

private:
    QString path_;
    QString name_;
    QSqlDatabase db_;
    std::optional<DbError> openError_;
};

}  // namespace zarnok::carddb
