// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>

namespace zarnok::carddb {

namespace {

// Another game's shuffle holds the write lock for a few milliseconds; a file held longer than
// this is in use for good, and the player is told.
std::atomic<qint64> busyTimeoutMs{5000};
std::atomic<int> lockedFailureCount{0};
std::atomic<bool> durableWrites{true};

QString uniqueConnectionName() {
    static std::atomic<quint64> count{0};
    return QStringLiteral("zarnok.carddb.%1").arg(++count);
}

// mode=rw opens an existing file only; mode=ro never writes.
QString fileUri(const QString& path, CardConnection::Mode mode) {
    const QString encoded =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).path(QUrl::FullyEncoded);
    const bool readOnly = mode == CardConnection::Mode::ReadOnly;
    return QStringLiteral("file:") + encoded +
           (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
}

int resultCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;  // primary code of an extended one
    return ok && code != 0 ? code : dberror::kGeneric;
}

QString reason(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

// What keeps the path from being opened as a database file: missing (SQLite would create it), a
// folder, or something that is no regular file (a FIFO would block, a device never ends).
std::optional<QString> notAFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("does not exist");
    if (info.isDir())
        return QStringLiteral("is a folder, not a file");
    if (!info.isFile())
        return QStringLiteral("is not a regular file (a device or a FIFO)");
    return std::nullopt;
}

}  // namespace

CardConnection::CardConnection(const QString& path, Mode mode)
    : path_(QDir::toNativeSeparators(path)), name_(uniqueConnectionName()) {
    if (const auto problem = notAFile(path)) {
        openError_ = DbError{QStringLiteral("The card database %1 %2.").arg(path_, *problem),
                             dberror::kCannotOpen};
        return;
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(fileUri(path, mode));
    QString options =
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs.load());
    if (mode == Mode::ReadOnly) {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    }
    db_.setConnectOptions(options);
    if (!db_.open()) {
        openError_ = failure(QStringLiteral("Cannot open"), db_.lastError());
    } else if (mode == Mode::ReadWrite && !durableWrites) {
        QSqlQuery(db_).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }
}

CardConnection::~CardConnection() {
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
}

DbError CardConnection::failure(const QString& action, const QSqlError& error) const {
    const int code = resultCode(error);
    if (code == dberror::kBusy)
        ++lockedFailureCount;
    return DbError{QStringLiteral("%1 the card database %2: %3.").arg(action, path_, reason(error)),
                   code};
}

void CardConnection::setBusyTimeout(std::chrono::milliseconds wait) {
    busyTimeoutMs = wait.count();
}

void CardConnection::setDurableWrites(bool durable) {
    durableWrites = durable;
}

int CardConnection::lockedFailures() {
    return lockedFailureCount;
}

}  // namespace zarnok::carddb
