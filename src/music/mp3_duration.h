// SPDX-License-Identifier: GPL-3.0-or-later

// How long an MP3 file plays, read from its frame headers (MPEG-1, 2 and 2.5, layer III): the
// frame count of a leading Xing/Info frame when it has a believable one, otherwise the frames
// themselves, walked one by one. The virtual audio device lets a song last this long.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zarnok {

// Milliseconds; nothing when the file cannot be read or holds no layer III frames.
std::optional<qint64> mp3FileDurationMs(const QString& path);
std::optional<qint64> mp3DurationMs(QByteArrayView data);

}  // namespace zarnok
