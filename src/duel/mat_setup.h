// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up of the mat window and the reset of the mat between games.
#pragma once

#include <QStringList>

namespace zarnok {

class GameMat;

// The card database path for the stored "DataPath" setting: exactly "NotSet" means the default
// file beside the program; anything else, also "notset", is taken as a path.
QString databasePathFromSetting(const QString& appDir, const QString& setting);

// Runs once when the mat window is first loaded: empty slots, both decks, row tables, the idle
// audio device, a fresh random seed and the shuffled music list.
void Form_Load(GameMat& mat);

// Empties every slot and hand, hides the slot buttons and sets both life points to "8000".
void Clear_GameMat(GameMat& mat);

// The MP3 file names of the program's music folder, in the order the file system returns them.
// The folder is "Music" to the scan and "music" to the player; letter case never matters.
QStringList musicFileNames(const QString& appDir);
QString musicFolder(const QString& appDir);

}  // namespace zarnok
