// SPDX-License-Identifier: GPL-3.0-or-later

// The files the game writes for the player (statistics, settings, the copy of the card database,
// a saved duel) and the files it opens on the player's word. A full disk, a crash or a file that
// is not what it seems never costs the player an earlier file, and never hangs the game.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zarnok::files {

// Replaces `path` whole with `bytes`: they go to a temporary file beside it, every write is
// checked, and only a complete file is renamed over the old one. On failure the old file stays
// as it was, no temporary file is left, and the reason comes back in the player's words ("No
// space left on device"); nothing comes back when the file is written. A `path` that exists as
// something other than a regular file (a folder, a device, a FIFO) is refused, never replaced.
[[nodiscard]] std::optional<QString> writeWhole(const QString& path, const QByteArray& bytes);

// Why `path` is no file to open: "is a folder", "is not a regular file" (a FIFO, a device, which
// could block or never end). Nothing when it is a regular file or a link to one, or when it does
// not exist (opening it then says so).
std::optional<QString> notRegular(const QString& path);

// Whether both paths name one existing file (through links, "..", or as written).
bool sameFile(const QString& a, const QString& b);

}  // namespace zarnok::files
