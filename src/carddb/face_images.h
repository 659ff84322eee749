// SPDX-License-Identifier: GPL-3.0-or-later

// The card faces as a view paints them. A face's stored bytes are decoded at its first painting
// and kept in one cache, bounded by memory and shared by every slot that shows the card; the
// game's rules and the headless driver never decode.
#pragma once

#include <QImage>

#include "engine/picture.h"

namespace zarnok::carddb {

// The decoded faces stay below this many kilobytes: some sixty faces at their full art size,
// twice what the mat can show at once.
constexpr int kFaceCacheKb = 16 * 1024;

// The face of a card: its stored picture, or a face drawn with its name when the stored bytes
// are missing or do not decode.
QImage faceImage(const Picture& face);

// How much decoding the faces have cost since the program started, and what the cache holds.
struct FaceDecoding {
    qint64 decodes = 0;
    qint64 nanoseconds = 0;
    qint64 cachedKb = 0;
};
FaceDecoding faceDecoding();

}  // namespace zarnok::carddb
