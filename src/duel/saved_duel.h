// SPDX-License-Identifier: GPL-3.0-or-later

// The duel left on the mat when the main window closed, kept in one file of the player's data
// folder until the next start brings it back.
#pragma once

#include <QJsonObject>
#include <QString>

namespace zarnok {

class GameMat;

// A duel is under way once the duelist has named himself: closing then keeps it.
bool isDuelUnderway(const GameMat& mat);

// Writes the file whole: a temporary file beside it, renamed once complete. Returns what went
// wrong, or nothing (the old file then stays as it was).
QString saveDuel(const QString& path, const QJsonObject& snapshot);

// Brings the saved duel back onto the loaded mat and then removes the file; true when it did. A
// file that cannot be read, is from another version or holds a duel the game could not have left
// is reported once through the mat's dialogs and kept aside as NAME.corrupt.json; the mat is then
// left as it was.
bool bringBackDuel(GameMat& mat, const QString& path);

}  // namespace zarnok
