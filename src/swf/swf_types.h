// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces of a movie as the player keeps them: shapes in twips (20 per pixel), placements on
// the display list with their matrix and colour transform.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QTransform>
#include <QtGlobal>
#include <map>
#include <optional>
#include <vector>

namespace zarnok {

constexpr int kSwfTwipsPerPixel = 20;
constexpr qint32 kSwfFixedOne = 1 << 16;  // 1.0 in 16.16 fixed point
// Far beyond any real stage, and small enough that the sum of two never overflows.
constexpr qint32 kSwfMaxCoordinate = 1 << 29;

// Scale and skew in 16.16 fixed point, translation in twips, exactly as the file holds them.
struct SwfMatrix {
    qint32 scaleX = kSwfFixedOne;
    qint32 scaleY = kSwfFixedOne;
    qint32 rotateSkew0 = 0;
    qint32 rotateSkew1 = 0;
    qint32 translateX = 0;
    qint32 translateY = 0;

    QTransform toTransform() const;
    bool operator==(const SwfMatrix&) const = default;
};

// Per channel: value * mult / 256 + add, clamped to 0..255.
struct SwfColorTransform {
    qint32 redMult = 256, greenMult = 256, blueMult = 256, alphaMult = 256;
    qint32 redAdd = 0, greenAdd = 0, blueAdd = 0, alphaAdd = 0;

    QRgb apply(QRgb color) const;
    bool operator==(const SwfColorTransform&) const = default;
};

// Gradient and bitmap fills are read past but not painted: the player draws solid colours only.
struct SwfFillStyle {
    enum class Kind { Solid, Gradient, Bitmap };
    Kind kind = Kind::Solid;
    QRgb color = 0;

    bool operator==(const SwfFillStyle&) const = default;
};

struct SwfLineStyle {
    quint16 width = 20;  // twips; 0 is a hairline
    SwfFillStyle paint;

    bool operator==(const SwfLineStyle&) const = default;
};

// Style numbers count from 1 in the styles of the edge's layer; 0 means none.
struct SwfEdge {
    QPoint from;
    QPoint control;  // curved edges only
    QPoint to;
    bool curved = false;
    int fill0 = 0;
    int fill1 = 0;
    int line = 0;

    bool operator==(const SwfEdge&) const = default;
};

// A shape switches to a new set of styles part way through; each set starts a layer.
struct SwfShapeLayer {
    std::vector<SwfFillStyle> fills;
    std::vector<SwfLineStyle> lines;
    std::vector<SwfEdge> edges;

    bool operator==(const SwfShapeLayer&) const = default;
};

struct SwfShape {
    QRect bounds;  // twips
    std::vector<SwfShapeLayer> layers;
};

// One entry of the display list. A clipping mask is kept in the list but never painted.
struct SwfPlacement {
    quint16 characterId = 0;
    SwfMatrix matrix;
    SwfColorTransform colorTransform;
    bool isMask = false;

    bool operator==(const SwfPlacement&) const = default;
};

// Depth to placement, drawn from the lowest depth up.
using SwfDisplayList = std::map<quint16, SwfPlacement>;

// One PlaceObject or RemoveObject tag as the timeline replays it.
struct SwfDisplayChange {
    enum class Kind { Place, Modify, Remove };
    Kind kind = Kind::Place;
    quint16 depth = 0;
    std::optional<quint16> characterId;
    std::optional<SwfMatrix> matrix;
    std::optional<SwfColorTransform> colorTransform;
    bool isMask = false;
};

}  // namespace zarnok
