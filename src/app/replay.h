// SPDX-License-Identifier: GPL-3.0-or-later

// Record and replay of a duel, for the command line (zarnok --record FILE, --replay FILE) and
// the mat's menu. A recording is a zarnok-duel script: zarnok-duel FILE shows the same mat.
#pragma once

#include <QString>

namespace zarnok {

class Program;

namespace replay {

// Writes the duel since the mat loaded into `path`, then every input as it comes, until
// stopped or the program ends. A file that cannot be written is reported to the player.
bool startRecording(Program& program, const QString& path);
void stopRecording(Program& program);
bool isRecording(Program& program);

// Plays a recorded duel on the mat at real speed. A duel replays from the mat's load: before
// the mat loads (--replay) it plays in this window; later the program starts afresh with the
// file and this one ends, as if the window had been closed. A file that is no recording is
// reported to the player.
bool startReplay(Program& program, const QString& path);
// Ends a replay under way; the mat is the player's again from where it stands.
void stopReplay(Program& program);
bool isReplaying(Program& program);

// The menu's "Record…" and "Replay…": the file comes from a file dialog over the mat; a
// cancelled dialog changes nothing.
void recordChosenFile(Program& program);
void replayChosenFile(Program& program);

}  // namespace replay
}  // namespace zarnok
