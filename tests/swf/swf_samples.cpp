// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_samples.h"

#include "swf/swf_bit_writer.h"

namespace zarnok::samples {

namespace {

// Builds a straight edge; fill0 and fill1 name the fill styles on the edge's two sides and
// lineStyle its line style. Style numbers count from 1 into the layer's lists, and 0 stands for
// none, as rectangle() uses them.
SwfEdge line(QPoint from, QPoint to, int fill0, int fill1, int lineStyle) {
    SwfEdge edge;
    edge.from = from;
    edge.to = to;
    edge.fill0 = fill0;
    edge.fill1 = fill1;
    edge.line = lineStyle;
    return edge;
}

// The fill0 side is always 0, so a curve can carry a fill only on its fill1 side; the edge runs
// from `from` to `to`, bent towards `control`.
SwfEdge curve(QPoint from, QPoint control, QPoint to, int fill1, int lineStyle) {
    SwfEdge edge = line(from, to, 0, fill1, lineStyle);
    edge.curved = true;
    edge.control = control;
    return edge;
}

// The four edges run top, right, bottom, left and form one closed path from the top-left corner
// back to it. ring() picks edges by these indexes, so the order must not change.
std::vector<SwfEdge> box(const QRect& r, int fill0, int fill1, int lineStyle) {
    const QPoint topLeft(r.x(), r.y());
    const QPoint topRight(r.x() + r.width(), r.y());
    const QPoint bottomRight(r.x() + r.width(), r.y() + r.height());
    const QPoint bottomLeft(r.x(), r.y() + r.height());
    return {line(topLeft, topRight, fill0, fill1, lineStyle),
            line(topRight, bottomRight, fill0, fill1, lineStyle),
            line(bottomRight, bottomLeft, fill0, fill1, lineStyle),
            line(bottomLeft, topLeft, fill0, fill1, lineStyle)};
}

SwfMatrix translated(int x, int y) {
    SwfMatrix m;
    m.translateX = x;
    m.translateY = y;
    return m;
}

}  // namespace

SwfShape rectangle(const QRect& r, QRgb fillColor, QRgb lineColor, quint16 lineWidth) {
    SwfShapeLayer layer;
    layer.fills.push_back({SwfFillStyle::Kind::Solid, fillColor});
    // A lineColor of 0 means no outline, so no line style is added. Opaque black, qRgb(0, 0, 0),
    // is not 0 because its alpha byte is set, so it still gets an outline.
    if (lineColor != 0) {
        layer.lines.push_back({lineWidth, {SwfFillStyle::Kind::Solid, lineColor}});
    }
    // The single fill is style 1 on the fill1 side. The edges use line style 1 only when that
    // style was added above.
    layer.edges = box(r, 0, 1, lineColor != 0 ? 1 : 0);
    // Bounds are left as an empty QRect.
    return {QRect(), {layer}};
}

SwfShape ring(const QRect& outer, const QRect& hole, QRgb fillColor) {
    const std::vector<SwfEdge> outside = box(outer, 0, 1, 0);
    // The hole's edges run the same way as the outer ones, but their fill sits on the fill0 side
    // and fill1 is 0. Each hole edge therefore has the fill on its other side.
    const std::vector<SwfEdge> inside = box(hole, 1, 0, 0);
    SwfShapeLayer layer;
    layer.fills.push_back({SwfFillStyle::Kind::Solid, fillColor});
    // Outer and hole edges alternate, and no edge follows the one it joins (outer top, hole
    // bottom, outer bottom, hole top and so on). A reader must join them by their end points, not
    // by their order.
    layer.edges = {outside[0], inside[2], outside[2], inside[0],
                   outside[1], inside[3], outside[3], inside[1]};
    return {QRect(), {layer}};
}

SwfShape curvedBadge(int shapeVersion) {
    // Colours get alpha 160 only from shape version 3; below that they are opaque.
    // everyTagComesBack compares these layers with what the parser returns for each version.
    const int alpha = shapeVersion >= 3 ? 160 : 255;
    SwfShapeLayer first;
    // Fill style 1 is solid red, 2 a gradient and 3 a bitmap; the last two carry colour 0.
    first.fills = {{SwfFillStyle::Kind::Solid, qRgba(200, 30, 30, alpha)},
                   {SwfFillStyle::Kind::Gradient, 0},
                   {SwfFillStyle::Kind::Bitmap, 0}};
    first.lines = {{40, {SwfFillStyle::Kind::Solid, qRgba(0, 0, 0, alpha)}}};
    first.edges = {curve({0, -500}, {500, -500}, {500, 0}, 1, 1),
                   curve({500, 0}, {500, 500}, {0, 500}, 1, 1),
                   curve({0, 500}, {-500, 500}, {-500, 0}, 1, 1),
                   curve({-500, 0}, {-500, -500}, {0, -500}, 1, 1)};
    // A 300 x 200 box at (600,600) in the gradient fill, style 2, on its fill1 side.
    for (const SwfEdge& edge : box(QRect(600, 600, 300, 200), 0, 2, 0)) {
        first.edges.push_back(edge);
    }
    // A 200 x 200 box at (-900,600) in the bitmap fill, style 3, this time on its fill0 side.
    for (const SwfEdge& edge : box(QRect(-900, 600, 200, 200), 3, 0, 0)) {
        first.edges.push_back(edge);
    }
    // Versions 0 and 1 get the first layer only.
    if (shapeVersion < 2) {
        return {QRect(), {first}};
    }
    SwfShapeLayer second;
    second.fills = {{SwfFillStyle::Kind::Solid, qRgb(20, 160, 40)}};
    second.lines = {{0, {SwfFillStyle::Kind::Solid, qRgb(255, 255, 255)}}};
    // Only version 4 adds a second line style, 60 twips wide, with a gradient fill.
    if (shapeVersion >= 4) {
        second.lines.push_back({60, {SwfFillStyle::Kind::Gradient, 0}});
    }
    // A diamond with its corners 300 twips out on each axis. From version 4 only its last edge
    // uses line style 2, so the gradient line is drawn by exactly one edge.
    second.edges = {line({0, -300}, {300, 0}, 0, 1, 1), line({300, 0}, {0, 300}, 0, 1, 1),
                    line({0, 300}, {-300, 0}, 0, 1, 1),
                    line({-300, 0}, {0, -300}, 0, 1, shapeVersion >= 4 ? 2 : 1)};
    return {QRect(), {first, second}};
}

QByteArray everyTagMovie(SwfWriter::Compression compression, int shapeVersion, int placeVersion,
                         int removeVersion) {
    // A stage of 4000 x 3000 twips at 12.5 frames a second; the round-trip test reads it back as
    // 200 x 150 pixels.
    SwfWriter writer(QRect(0, 0, 4000, 3000), 12.5);
    writer.setBackground(qRgb(233, 176, 34));
    // The ids come back in definition order; the round-trip test finds the square as character 1
    // and the badge as character 2.
    const quint16 square = writer.defineShape(
        rectangle(QRect(200, 200, 800, 600), qRgb(200, 0, 0), qRgb(0, 0, 0)), shapeVersion);
    const quint16 badge = writer.defineShape(curvedBadge(shapeVersion), shapeVersion);

    SwfColorTransform tint;
    tint.redMult = 128;
    tint.blueAdd = 40;
    // An alpha multiplier only from place version 2. Without it, the round-trip test expects the
    // default 256 back.
    if (placeVersion >= 2) {
        tint.alphaMult = 200;
    }
    SwfMatrix grown = translated(2000, 1500);
    // kSwfFixedOne * 3 / 2 is a scale of 1.5 in fixed point on both axes.
    grown.scaleX = grown.scaleY = kSwfFixedOne * 3 / 2;
    // Frame 0 places the square at depth 1 with no colour transform and the enlarged, tinted badge
    // at depth 2.
    writer.placeObject(1, square, translated(100, 50), std::nullopt, placeVersion);
    writer.placeObject(2, badge, grown, tint, placeVersion);
    writer.showFrame();

    // Frame 1 changes only depth 1's matrix; its rotate and skew terms are +0.5 and -0.5.
    SwfMatrix turned = translated(-300, 700);
    turned.rotateSkew0 = kSwfFixedOne / 2;
    turned.rotateSkew1 = -kSwfFixedOne / 2;
    writer.modifyObject(1, turned, std::nullopt);
    writer.showFrame();

    SwfColorTransform faded;
    faded.alphaMult = 64;
    faded.greenAdd = -30;
    // Frame 2 changes only depth 2's colour, so its matrix stays `grown`. It also places the
    // square a second time at depth 3 with a default matrix.
    writer.modifyObject(2, std::nullopt, faded);
    writer.placeObject(3, square, {}, std::nullopt, placeVersion);
    writer.showFrame();

    // Frame 3 removes depth 1, which leaves depths 2 and 3.
    writer.removeObject(1, removeVersion);
    writer.showFrame();
    return writer.finish(compression);
}

QByteArray plainMovie(const QByteArray& tags, quint32 declaredLength) {
    SwfBitWriter body;
    // Writes a stage of 2000 x 2000 twips, a frame rate of 24 << 8 = 6144 (24.0 in 8.8 fixed
    // point) and a frame count of 1.
    body.rect(QRect(0, 0, 2000, 2000));
    body.u16(24 << 8);
    body.u16(1);
    body.bytes(tags);
    SwfBitWriter file;
    file.bytes("FWS");
    // Writes signature and version, then the declared length. That header takes 8 bytes, so the
    // file size is 8 plus the body.
    file.u8(10);
    // A declaredLength of 0 means "compute it": a 30-byte body gives 38. Any other value is
    // written as given, so tests can declare a wrong length.
    file.u32(declaredLength != 0 ? declaredLength : quint32(8 + body.data().size()));
    file.bytes(body.data());
    return file.data();
}

}  // namespace zarnok::samples
