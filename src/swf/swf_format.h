// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers of the file format that the reader and the writer share: tag codes, flag bits and
// fill types, and the pen that shape records move.
#pragma once

#include <QPoint>
#include <QtGlobal>

namespace zarnok::swf {

constexpr int kEnd = 0;
constexpr int kShowFrame = 1;
constexpr int kDefineShape = 2;
constexpr int kPlaceObject = 4;
constexpr int kRemoveObject = 5;
constexpr int kSetBackgroundColor = 9;
constexpr int kDefineShape2 = 22;
constexpr int kPlaceObject2 = 26;
constexpr int kRemoveObject2 = 28;
constexpr int kDefineShape3 = 32;
constexpr int kPlaceObject3 = 70;
constexpr int kDefineShape4 = 83;

// A tag's length field holds this when a 32-bit length follows.
constexpr int kLongTagLength = 0x3F;
constexpr qsizetype kHeaderSize = 8;  // signature, version, file length

// PlaceObject2 and 3, first flag byte.
constexpr quint8 kPlaceMove = 0x01;
constexpr quint8 kPlaceHasCharacter = 0x02;
constexpr quint8 kPlaceHasMatrix = 0x04;
constexpr quint8 kPlaceHasColorTransform = 0x08;
constexpr quint8 kPlaceHasRatio = 0x10;
constexpr quint8 kPlaceHasName = 0x20;
constexpr quint8 kPlaceHasClipDepth = 0x40;
// PlaceObject3, second flag byte.
constexpr quint8 kPlaceHasClassName = 0x08;
constexpr quint8 kPlaceHasImage = 0x10;

constexpr quint8 kSolidFill = 0x00;
constexpr quint8 kLinearGradientFill = 0x10;
constexpr quint8 kRadialGradientFill = 0x12;
constexpr quint8 kFocalGradientFill = 0x13;
constexpr quint8 kFirstBitmapFill = 0x40;
constexpr quint8 kClippedBitmapFill = 0x41;
constexpr quint8 kLastBitmapFill = 0x43;

// Style change record flags.
constexpr quint32 kMoveTo = 0x01;
constexpr quint32 kSetFill0 = 0x02;
constexpr quint32 kSetFill1 = 0x04;
constexpr quint32 kSetLine = 0x08;
constexpr quint32 kNewStyles = 0x10;

constexpr int kMaxEdgeBits = 17;  // a 4-bit count plus 2

// Where the shape records have left the pen, the styles in use and the width of style numbers.
struct Pen {
    QPoint position;
    int fill0 = 0;
    int fill1 = 0;
    int line = 0;
    int fillBits = 0;
    int lineBits = 0;
};

}  // namespace zarnok::swf
