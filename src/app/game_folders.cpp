// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "duel/mat_setup.h"
#include "engine/player_files.h"

namespace zarnok {

namespace {

const QString kDefaultDatabase = QStringLiteral("KorinCards.zdb");

// Through a temporary name in the target's folder, renamed when complete: a full disk or a
// crash never leaves half a database where the game would take it for a whole one.
QString copyWhole(const QString& from, const QString& to) {
    QFile source(from);
    // A path that notRegular flags is refused before any open, and its reason is appended to the
    // path.
    if (const auto odd = files::notRegular(from))
        return from + QLatin1Char(' ') + *odd;
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
        return QStringLiteral("the folder cannot be made");
    // writeWhole yields a failure text or nothing; nothing becomes an empty string, which the
    // caller reads as success.
    return files::writeWhole(to, source.readAll()).value_or(QString());
}

}  // namespace

GameFolders gameFolders(const QString& programsDir) {
    // The game counts as installed only when the default database lies in the data folder.
    // Otherwise, as in a build folder, the program folder itself is used.
    const QDir installedData(QDir(programsDir).filePath(QStringLiteral(ZARNOK_DATA_FROM_PROGRAMS)));
    if (installedData.exists(kDefaultDatabase))
        return {installedData.absolutePath() + QLatin1Char('/'), true};
    return {QDir(programsDir).absolutePath() + QLatin1Char('/'), false};
}

DatabaseChoice databaseForSetting(const GameFolders& folders, const QString& setting,
                                  const QString& userFolder) {
    const QString path = databasePathFromSetting(folders.appDir, setting);
    // Only the installed default database is copied. Any other path, such as a database the player
    // chose, is used where it lies.
    if (!folders.installed || path != folders.appDir + kDefaultDatabase)
        return {path, {}};
    const QString copy = QDir(userFolder).filePath(kDefaultDatabase);
    // An existing copy is used as it is and never written over.
    if (QFileInfo::exists(copy))
        return {copy, {}};
    const QString failure = copyWhole(path, copy);
    if (failure.isEmpty())
        return {copy, {}};
    // On failure the returned path still names the copy, which does not exist yet. The failure
    // text asks the player to choose a database instead.
    return {copy, QStringLiteral("The card database could not be copied to your data folder "
                                 "%1 (%2). Please choose a card database to play with.")
                      .arg(QDir::toNativeSeparators(userFolder), failure)};
}

QString settingAtClose(const QString& setting, const QString& startPath, const QString& dbPath) {
    // For example, with setting "NotSet" and both paths X, "NotSet" is kept; with dbPath Y, Y is
    // kept.
    return dbPath == startPath ? setting : dbPath;
}

}  // namespace zarnok
