// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/saved_duel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>

#include "duel/duel_snapshot.h"
#include "duel/game_mat.h"
#include "duel/statistics.h"
#include "engine/platform.h"
#include "engine/player_files.h"

Q_LOGGING_CATEGORY(lcSavedDuel, "zarnok.savedduel")

namespace zarnok {

namespace {

std::optional<QJsonObject> readSnapshot(const QString& path, QString* problem) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *problem = in.errorString();
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *problem = QStringLiteral("it is not a saved duel");
        return std::nullopt;
    }
    return document.object();
}

void keepAside(GameMat& mat, const QString& path, const QString& problem) {
    const QString kept = freeCorruptName(path);
    const bool moved = QFile::rename(path, kept);
    qCWarning(lcSavedDuel) << "cannot bring back" << path << problem;
    const QString where = QDir::toNativeSeparators(moved ? kept : path);
    mat.dialogs.message(QStringLiteral("The duel saved when the game last closed cannot be "
                                       "brought back: %1. It was kept as %2; a new duel starts.")
                            .arg(problem, where));
}

}  // namespace

bool isDuelUnderway(const GameMat& mat) {
    return !mat.PicEnterName->isEnabled();
}

QString saveDuel(const QString& path, const QJsonObject& snapshot) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("its folder cannot be made");
    return files::writeWhole(path, QJsonDocument(snapshot).toJson(QJsonDocument::Compact))
        .value_or(QString());
}

bool bringBackDuel(GameMat& mat, const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QString problem;
    const std::optional<QJsonObject> snapshot = readSnapshot(path, &problem);
    if (!snapshot || !isUsableSnapshot(mat, *snapshot, &problem)) {
        keepAside(mat, path, problem);
        return false;
    }
    // The file goes before the mat changes: a duel comes back once.
    if (!QFile::remove(path))
        qCWarning(lcSavedDuel) << "cannot remove" << path;
    return restoreSnapshot(mat, *snapshot, &problem);
}

}  // namespace zarnok
