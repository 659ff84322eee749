// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/saved_duel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>

#include "duel/duel_snapshot.h"
#include "duel/game_mat.h"
#include "duel/kept_values.h"
#include "duel/statistics.h"
#include "engine/platform.h"
#include "engine/player_files.h"

Q_LOGGING_CATEGORY(lcSavedDuel, "zarnok.savedduel")

namespace zarnok {

namespace {

// Each refusal sets *problem to words that complete "cannot be brought back: %1" in keepAside, so
// problem must point to a string.
std::optional<QJsonObject> readSnapshot(const QString& path, QString* problem) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        *problem = QStringLiteral("it is not a file");
        return std::nullopt;
    }
    // The size is checked before opening, and the read below still takes at most kMaxKeptDuelBytes
    // in case the file grew meanwhile.
    if (info.size() > kMaxKeptDuelBytes) {
        *problem = kept::tooLarge();
        return std::nullopt;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("it cannot be read (%1)").arg(in.errorString());
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.read(kMaxKeptDuelBytes), &error);
    // Valid JSON whose top level is not an object, such as an array, is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *problem = QStringLiteral("it is not a saved duel");
        return std::nullopt;
    }
    return document.object();
}

void keepAside(GameMat& mat, const QString& path, const QString& problem) {
    const QString kept = freeCorruptName(path);
    // If the rename fails, the file stays where it was and the message names that path instead of
    // the kept one.
    const bool moved = QFile::rename(path, kept);
    qCWarning(lcSavedDuel) << "cannot bring back" << path << problem;
    const QString where =
        moved ? QStringLiteral("It was kept as %1") : QStringLiteral("It stays at %1");
    mat.dialogs.message(
        QStringLiteral("The duel saved when the game last closed cannot be "
                       "brought back: %1. %2; a new duel starts.")
            .arg(problem, where.arg(QDir::toNativeSeparators(moved ? kept : path))));
}

}  // namespace

bool isDuelUnderway(const GameMat& mat) {
    return !mat.PicEnterName->isEnabled();
}

QString saveDuel(const QString& path, const QJsonObject& snapshot) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("its folder cannot be made");
    if (const auto odd = files::notRegular(path))
        return QStringLiteral("it %1").arg(*odd);
    // An empty string means the write went through; writeWhole yields a text only on failure.
    return files::writeWhole(path, QJsonDocument(snapshot).toJson(QJsonDocument::Compact))
        .value_or(QString());
}

bool bringBackDuel(GameMat& mat, const QString& path) {
    // A folder in its place is no duel: the next close reports it cannot save there.
    const QFileInfo info(path);
    // A missing file means there is no duel to bring back and no message; a dangling symbolic link
    // goes on to be reported, since readSnapshot finds it is not a file.
    if ((!info.exists() && !info.isSymLink()) || info.isDir())
        return false;
    QString problem;
    const std::optional<QJsonObject> snapshot = readSnapshot(path, &problem);
    // restoreSnapshot runs only on a snapshot that parsed, and fills problem itself when it
    // refuses.
    if (!snapshot || !restoreSnapshot(mat, *snapshot, &problem)) {
        keepAside(mat, path, problem);
        return false;
    }
    // The file goes once its duel is on the mat: a duel comes back once, and is never lost.
    if (!QFile::remove(path))
        qCWarning(lcSavedDuel) << "cannot remove" << path;
    return true;
}

}  // namespace zarnok
