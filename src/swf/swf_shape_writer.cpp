// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_shape_writer.h"

#include <algorithm>

#include "swf_format.h"

namespace zarnok {

using namespace swf;

namespace {

// Written as the bitmap character id of every bitmap fill; the fill's matrix after it is always
// the identity.
constexpr quint16 kNoBitmap = 0xFFFF;
// The flag byte that DefineShape4 puts after its second bounds rectangle.
constexpr quint8 kUsesScalingStrokes = 0x01;
constexpr quint8 kLineStyleHasFill = 0x08;  // in the first flag byte of a LINESTYLE2

// Integer division rounds each coordinate toward zero, so (0,0) and (3,-3) give (1,-1); the joint
// of a split edge can sit up to a twip off the exact halfway point.
QPoint midpoint(QPoint a, QPoint b) {
    return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

}  // namespace

// The first rectangle includes half of each stroke's width; version 4 adds the bare edge bounds
// and a flag byte. The pen position carries over from layer to layer, but the style numbers do
// not.
void SwfShapeWriter::write(quint16 characterId, const SwfShape& shape) {
    out_.u16(characterId);
    out_.rect(boundsOf(shape, true));
    if (version_ >= 4) {
        out_.rect(boundsOf(shape, false));
        out_.u8(kUsesScalingStrokes);
    }
    for (std::size_t i = 0; i < shape.layers.size(); ++i) {
        const SwfShapeLayer& layer = shape.layers[i];
        if (i > 0) {
            // A style-change record that has only the new-styles flag set; the next layer's tables
            // follow it directly.
            out_.bits(0, 1);
            out_.bits(kNewStyles, 5);
            // The new tables number their styles from 1 again, so the pen's styles are cleared;
            // the next edge then sets every nonzero style it uses.
            pen_.fill0 = pen_.fill1 = pen_.line = 0;
        }
        writeStyles(layer);
        for (const SwfEdge& edge : layer.edges) {
            writeStyleChange(edge);
            writeEdge(edge);
        }
    }
    // A shape with no layers still needs its two empty style tables and zero bit widths before the
    // end record.
    if (shape.layers.empty()) {
        writeStyles({});
    }
    // A non-edge record with all five flags clear marks the end; align pads the last byte.
    out_.bits(0, 6);  // end of shape
    out_.align();
}

void SwfShapeWriter::writeStyles(const SwfShapeLayer& layer) {
    writeStyleCount(layer.fills.size());
    for (const SwfFillStyle& fill : layer.fills) {
        writeFillStyle(fill);
    }
    writeStyleCount(layer.lines.size());
    for (const SwfLineStyle& line : layer.lines) {
        writeLineStyle(line);
    }
    // These widths size every later style number in the layer's style-change records; each width
    // fits the highest number, which is the table's length.
    pen_.fillBits = SwfBitWriter::unsignedBitsFor(quint32(layer.fills.size()));
    pen_.lineBits = SwfBitWriter::unsignedBitsFor(quint32(layer.lines.size()));
    out_.bits(quint32(pen_.fillBits), 4);
    out_.bits(quint32(pen_.lineBits), 4);
}

void SwfShapeWriter::writeStyleCount(std::size_t count) {
    // Counts below 255 take one byte; 255 itself is the escape, so a count of 255 or more is
    // written as 0xFF followed by a 16-bit count.
    if (count < 0xFF) {
        out_.u8(quint8(count));
        return;
    }
    out_.u8(0xFF);
    out_.u16(quint16(count));
}

// Gradients and bitmaps are written as their simplest form: the player reads them but paints
// solid colours only.
void SwfShapeWriter::writeFillStyle(const SwfFillStyle& fill) {
    switch (fill.kind) {
        case SwfFillStyle::Kind::Solid:
            out_.u8(kSolidFill);
            writeColor(fill.color);
            break;
        case SwfFillStyle::Kind::Gradient:
            // A linear gradient with the identity matrix and a single control point at ratio 0, in
            // the fill's colour.
            out_.u8(kLinearGradientFill);
            out_.matrix({});
            out_.u8(1);  // one control point
            out_.u8(0);
            writeColor(fill.color);
            break;
        case SwfFillStyle::Kind::Bitmap:
            out_.u8(kClippedBitmapFill);
            out_.u16(kNoBitmap);
            out_.matrix({});
            break;
    }
}

// Before version 4 a line style is its width and a colour. In version 4 two flag bytes follow the
// width, both zero for a solid paint; the has-fill flag replaces the colour with a complete fill
// style.
void SwfShapeWriter::writeLineStyle(const SwfLineStyle& line) {
    out_.u16(line.width);
    if (version_ < 4) {
        writeColor(line.paint.color);
        return;
    }
    // Round caps and joins, scaled with the shape.
    const bool solid = line.paint.kind == SwfFillStyle::Kind::Solid;
    out_.u8(solid ? 0 : kLineStyleHasFill);
    out_.u8(0);
    if (solid) {
        writeColor(line.paint.color);
    } else {
        writeFillStyle(line.paint);
    }
}

void SwfShapeWriter::writeColor(QRgb color) {
    // Versions 3 and up store RGBA; versions 1 and 2 store RGB and drop the alpha.
    if (version_ >= 3) {
        out_.rgba(color);
    } else {
        out_.rgb(color);
    }
}

void SwfShapeWriter::writeStyleChange(const SwfEdge& edge) {
    // Each flag is set only where the edge differs from the pen. An edge that starts where the
    // last one ended and uses the same styles gets no style-change record.
    const quint32 flags =
        (edge.from != pen_.position ? kMoveTo : 0) | (edge.fill0 != pen_.fill0 ? kSetFill0 : 0) |
        (edge.fill1 != pen_.fill1 ? kSetFill1 : 0) | (edge.line != pen_.line ? kSetLine : 0);
    if (flags == 0) {
        return;
    }
    out_.bits(0, 1);
    out_.bits(flags, 5);
    if (flags & kMoveTo) {
        // One bit width, sized for the wider of the two absolute coordinates, serves both of them.
        const int count = SwfBitWriter::signedBitsFor({edge.from.x(), edge.from.y()});
        out_.bits(quint32(count), 5);
        out_.signedBits(edge.from.x(), count);
        out_.signedBits(edge.from.y(), count);
        pen_.position = edge.from;
    }
    if (flags & kSetFill0) {
        out_.bits(quint32(edge.fill0), pen_.fillBits);
    }
    if (flags & kSetFill1) {
        out_.bits(quint32(edge.fill1), pen_.fillBits);
    }
    if (flags & kSetLine) {
        out_.bits(quint32(edge.line), pen_.lineBits);
    }
    pen_.fill0 = edge.fill0;
    pen_.fill1 = edge.fill1;
    pen_.line = edge.line;
}

void SwfShapeWriter::writeEdge(const SwfEdge& edge) {
    // A curved edge stores its control point relative to the start and its end relative to the
    // control point; a straight edge stores its end relative to the start. The bit count is the
    // width of the widest of these deltas.
    const QPoint anchorFrom = edge.curved ? edge.control : edge.from;
    const QPoint control = edge.control - edge.from;
    const QPoint anchor = edge.to - anchorFrom;
    const int count =
        edge.curved
            ? SwfBitWriter::signedBitsFor({control.x(), control.y(), anchor.x(), anchor.y()})
            : SwfBitWriter::signedBitsFor({anchor.x(), anchor.y()});
    if (count <= kMaxEdgeBits) {
        // The record keeps count - 2 in four bits, so small deltas still use 2 bits.
        writeEdgeRecord(edge, std::max(count, 2));
        return;
    }
    SwfEdge first = edge;
    SwfEdge second = edge;
    // The curve is split at its halfway point: for from (0,0), control (40,0) and to (40,40), the
    // halves get controls (20,0) and (40,20) and meet at (30,10). Each half has smaller deltas,
    // and halving goes on until the deltas fit.
    if (edge.curved) {
        first.control = midpoint(edge.from, edge.control);
        second.control = midpoint(edge.control, edge.to);
        first.to = midpoint(first.control, second.control);
    } else {
        first.to = midpoint(edge.from, edge.to);
    }
    // The second half starts where the first one ends. The pen stands there after the first
    // record, so no move is written between the halves.
    second.from = first.to;
    writeEdge(first);
    writeEdge(second);
}

void SwfShapeWriter::writeEdgeRecord(const SwfEdge& edge, int count) {
    // The record begins with the edge flag, the straight flag and the bit count minus two.
    out_.bits(1, 1);
    out_.bits(edge.curved ? 0 : 1, 1);
    out_.bits(quint32(count - 2), 4);
    if (edge.curved) {
        out_.signedBits(edge.control.x() - edge.from.x(), count);
        out_.signedBits(edge.control.y() - edge.from.y(), count);
        out_.signedBits(edge.to.x() - edge.control.x(), count);
        out_.signedBits(edge.to.y() - edge.control.y(), count);
    } else {
        const QPoint delta = edge.to - edge.from;
        // A line along one axis stores only the delta that changes. A zero-length line takes the
        // vertical form with a delta of 0.
        const bool general = delta.x() != 0 && delta.y() != 0;
        out_.bits(general ? 1 : 0, 1);
        if (general) {
            out_.signedBits(delta.x(), count);
            out_.signedBits(delta.y(), count);
        } else {
            const bool vertical = delta.x() == 0;
            out_.bits(vertical ? 1 : 0, 1);
            out_.signedBits(vertical ? delta.y() : delta.x(), count);
        }
    }
    // The next edge needs no move when it starts at this point.
    pen_.position = edge.to;
}

QRect SwfShapeWriter::boundsOf(const SwfShape& shape, bool withLines) {
    // The first point included sets the rectangle, and later points only widen it; with no edges
    // the result is QRect(0,0,0,0).
    int left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    const auto include = [&](QPoint point, int margin) {
        left = first ? point.x() - margin : std::min(left, point.x() - margin);
        top = first ? point.y() - margin : std::min(top, point.y() - margin);
        right = first ? point.x() + margin : std::max(right, point.x() + margin);
        bottom = first ? point.y() + margin : std::max(bottom, point.y() + margin);
        first = false;
    };
    for (const SwfShapeLayer& layer : shape.layers) {
        for (const SwfEdge& edge : layer.edges) {
            // A line number outside the layer's table adds no margin. Otherwise each point grows
            // by half the stroke width: a line of width 40 from (0,0) to (100,0) gives
            // QRect(-20,-20,140,40).
            const bool stroked =
                withLines && edge.line > 0 && std::size_t(edge.line) <= layer.lines.size();
            const int margin = stroked ? layer.lines[std::size_t(edge.line - 1)].width / 2 : 0;
            include(edge.from, margin);
            include(edge.to, margin);
            // The control point is included as well, which is enough because the curve never
            // leaves the triangle of its three points.
            if (edge.curved) {
                include(edge.control, margin);
            }
        }
    }
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace zarnok
