// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game finds its files. In the build folder everything the game reads lies beside its
// programs. Installed, the programs lie in games/ (or bin/) and the read-only data in
// share/games/zarnok/; the game then shuffles a copy of the card database of the player's own.
#pragma once

#include <QString>

namespace zarnok {

struct GameFolders {
    QString appDir;  // the program folder the game reads from, with a trailing separator
    bool installed = false;
};

GameFolders gameFolders(const QString& programsDir);

// The card database for the stored "DataPath" setting. "NotSet" means the default collection:
// the one in the program folder, or for an installed game the player's copy in userFolder,
// made on first start. When that copy cannot be made, failure says why for the player.
struct DatabaseChoice {
    QString path;
    QString failure;
};

DatabaseChoice databaseForSetting(const GameFolders& folders, const QString& setting,
                                  const QString& userFolder);

// The "DataPath" to keep when the main window closes. While the game still uses the database it
// found from the setting at start, the setting stays as it was: "NotSet" stays "NotSet", so a
// first copy that failed is tried again at the next start, and no build folder's path is pinned
// into the settings. A database the player chose since is kept by its path.
QString settingAtClose(const QString& setting, const QString& startPath, const QString& dbPath);

}  // namespace zarnok
