// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_shape_parser.h"

#include "swf_format.h"

namespace zarnok {

using namespace swf;

namespace {

// The line style's 2-bit join field holds this value when a 16-bit miter limit follows.
constexpr int kMiterJoin = 2;

}  // namespace

// Reads the bounds, the first style tables, then records up to the end record. Any failed read,
// unknown fill type or out-of-range style number gives no shape.
std::optional<SwfShape> SwfShapeParser::parse() {
    SwfShape shape;
    shape.bounds = reader_.rect();
    // Version 4 adds edge bounds and a flags byte, which are read and ignored.
    if (version_ >= 4) {
        reader_.rect();  // edge bounds
        reader_.u8();    // stroke hints
    }
    // The first layer holds the initial tables. Each NewStyles record appends another layer, and
    // later edges go into it.
    shape.layers.emplace_back();
    readStyles(shape.layers.back());
    while (reader_.ok() && readRecord(shape)) {
    }
    if (!reader_.ok()) {
        return std::nullopt;
    }
    return shape;
}

void SwfShapeParser::readStyles(SwfShapeLayer& layer) {
    // A count byte of 0xFF means a u16 count follows. For fills this holds only from version 2;
    // line counts may always be extended.
    const int fillCount = readStyleCount(version_ >= 2);
    for (int i = 0; i < fillCount && reader_.ok(); ++i) {
        layer.fills.push_back(readFillStyle());
    }
    const int lineCount = readStyleCount(true);
    for (int i = 0; i < lineCount && reader_.ok(); ++i) {
        layer.lines.push_back(readLineStyle());
    }
    // The style-number widths follow the tables as two 4-bit fields. They apply to every record
    // until the next NewStyles.
    pen_.fillBits = int(reader_.bits(4));
    pen_.lineBits = int(reader_.bits(4));
}

int SwfShapeParser::readStyleCount(bool extendedAllowed) {
    const int count = reader_.u8();
    return count == 0xFF && extendedAllowed ? reader_.u16() : count;
}

// Only a solid fill keeps a colour. Gradients and bitmaps are read past and keep only their kind,
// and an unknown type fails the reader.
SwfFillStyle SwfShapeParser::readFillStyle() {
    const quint8 type = reader_.u8();
    if (type == kSolidFill) {
        return {SwfFillStyle::Kind::Solid, readColor()};
    }
    if (type == kLinearGradientFill || type == kRadialGradientFill || type == kFocalGradientFill) {
        reader_.matrix();
        skipGradient(type == kFocalGradientFill);
        return {SwfFillStyle::Kind::Gradient, 0};
    }
    if (type >= kFirstBitmapFill && type <= kLastBitmapFill) {
        reader_.u16();  // bitmap id
        reader_.matrix();
        return {SwfFillStyle::Kind::Bitmap, 0};
    }
    reader_.fail();
    return {};
}

void SwfShapeParser::skipGradient(bool focal) {
    // The gradient's record count is the low 4 bits; the upper bits are ignored.
    const int count = reader_.u8() & 0x0F;
    for (int i = 0; i < count; ++i) {
        reader_.u8();  // ratio
        readColor();
    }
    if (focal) {
        // A focal gradient has one extra 16-bit value after its records.
        reader_.u16();
    }
}

SwfLineStyle SwfShapeParser::readLineStyle() {
    SwfLineStyle style;
    style.width = reader_.u16();
    // Before version 4 a line is just a width and a colour.
    if (version_ < 4) {
        style.paint.color = readColor();
        return style;
    }
    // These fields total 2 + 2 + 1 + 11 = 16 bits, two whole bytes. The miter limit that may
    // follow is then read byte-aligned.
    reader_.bits(2);  // start cap
    const quint32 join = reader_.bits(2);
    const bool hasFill = reader_.bits(1) != 0;
    reader_.bits(11);  // scaling, hinting, reserved, no-close and end-cap flags
    if (join == kMiterJoin) {
        reader_.u16();
    }
    style.paint = hasFill ? readFillStyle() : SwfFillStyle{SwfFillStyle::Kind::Solid, readColor()};
    return style;
}

QRgb SwfShapeParser::readColor() {
    // Colours carry alpha from version 3 on.
    return version_ >= 3 ? reader_.rgba() : reader_.rgb();
}

bool SwfShapeParser::readRecord(SwfShape& shape) {
    // A leading 1 bit marks an edge. Otherwise 5 flag bits follow, and all zero is the end record.
    if (reader_.bits(1) != 0) {
        readEdge(shape.layers.back());
        return true;
    }
    const quint32 flags = reader_.bits(5);
    if (flags == 0) {
        return false;
    }
    readStyleChange(shape, flags);
    return true;
}

void SwfShapeParser::readStyleChange(SwfShape& shape, quint32 flags) {
    if (flags & kMoveTo) {
        const int count = int(reader_.bits(5));
        const int x = reader_.coordinate(count);
        pen_.position = QPoint(x, reader_.coordinate(count));
    }
    // The new style numbers come before any new tables in the record, so they are read with the
    // old widths.
    const int fill0 = (flags & kSetFill0) ? int(reader_.bits(pen_.fillBits)) : pen_.fill0;
    const int fill1 = (flags & kSetFill1) ? int(reader_.bits(pen_.fillBits)) : pen_.fill1;
    const int line = (flags & kSetLine) ? int(reader_.bits(pen_.lineBits)) : pen_.line;
    if (flags & kNewStyles) {
        // Numbers that came with the new tables refer to them; the others meant the old ones.
        shape.layers.emplace_back();
        readStyles(shape.layers.back());
    }
    const SwfShapeLayer& layer = shape.layers.back();
    // Without NewStyles, a number that is not set keeps its current value. With NewStyles, unset
    // numbers become 0, and every number is checked against the new layer's tables.
    const bool keep = !(flags & kNewStyles);
    pen_.fill0 = checkedStyle((flags & kSetFill0) || keep ? fill0 : 0, layer.fills.size());
    pen_.fill1 = checkedStyle((flags & kSetFill1) || keep ? fill1 : 0, layer.fills.size());
    pen_.line = checkedStyle((flags & kSetLine) || keep ? line : 0, layer.lines.size());
}

int SwfShapeParser::checkedStyle(int style, std::size_t tableSize) {
    // 0 means none and tableSize is the last entry. With 3 fills, 3 passes and 4 fails the reader.
    if (std::size_t(style) > tableSize) {
        reader_.fail();
        return 0;
    }
    return style;
}

void SwfShapeParser::readEdge(SwfShapeLayer& layer) {
    SwfEdge edge;
    // Each edge takes the pen's current position and styles.
    edge.from = pen_.position;
    edge.fill0 = pen_.fill0;
    edge.fill1 = pen_.fill1;
    edge.line = pen_.line;
    const bool straight = reader_.bits(1) != 0;
    // The 4-bit width plus 2, so every delta is 2 to kMaxEdgeBits bits wide.
    const int count = int(reader_.bits(4)) + 2;
    if (straight) {
        const bool general = reader_.bits(1) != 0;
        // A straight edge that is not general moves along one axis only. This flag chooses
        // vertical, which reads dy alone, over horizontal, which reads dx alone.
        const bool vertical = !general && reader_.bits(1) != 0;
        const qint32 dx = general || !vertical ? reader_.signedBits(count) : 0;
        const qint32 dy = general || vertical ? reader_.signedBits(count) : 0;
        edge.to = movedBy(pen_.position, dx, dy);
    } else {
        edge.curved = true;
        // A curve's control point is a delta from the pen. Its anchor is a delta from the control
        // point.
        const qint32 controlX = reader_.signedBits(count);
        edge.control = movedBy(pen_.position, controlX, reader_.signedBits(count));
        const qint32 anchorX = reader_.signedBits(count);
        edge.to = movedBy(edge.control, anchorX, reader_.signedBits(count));
    }
    // On a failed read the pen stays put and no edge is stored.
    if (reader_.ok()) {
        pen_.position = edge.to;
        layer.edges.push_back(edge);
    }
}

QPoint SwfShapeParser::movedBy(QPoint point, qint32 dx, qint32 dy) {
    // The sum is taken in 64 bits so it cannot overflow. A result beyond kSwfMaxCoordinate fails
    // the reader and returns the point unmoved.
    const qint64 x = qint64(point.x()) + dx;
    const qint64 y = qint64(point.y()) + dy;
    if (qAbs(x) > kSwfMaxCoordinate || qAbs(y) > kSwfMaxCoordinate) {
        reader_.fail();
        return point;
    }
    return QPoint(int(x), int(y));
}

}  // namespace zarnok
