// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs.h"

#include "outline.h"

namespace zarnok::intro {

namespace {

using Points = std::initializer_list<std::pair<double, double>>;

// The first point starts the contour and the rest are straight edges; close adds the edge back to
// the start only when the last point is elsewhere.
void polygon(Outline& outline, Points points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        first ? outline.moveTo(x, y) : outline.lineTo(x, y);
        first = false;
    }
    outline.close();
}

// Ten corners: bars 24 units deep at the top and bottom, joined by the diagonal.
void drawZ(Outline& o) {
    polygon(o, {{0, 0},
                {100, 0},
                {100, 24},
                {36, 116},
                {100, 116},
                {100, 140},
                {0, 140},
                {0, 116},
                {64, 24},
                {0, 24}});
}

void drawA(Outline& o) {
    // The outer contour: the legs are 28 units wide at the foot, and the gap between them rises to
    // y 110.
    o.moveTo(38, 0).lineTo(62, 0).lineTo(100, 140).lineTo(72, 140).lineTo(64, 110);
    o.lineTo(36, 110).lineTo(28, 140).lineTo(0, 140).close();
    polygon(o, {{41, 86}, {59, 86}, {50, 46}});  // the hole, the other way round
}

// The outer contour builds the bowl from two quadratic curves and runs down the leg from (64, 81).
// The second contour is the counter: it goes down, right, up and left, the other way round from
// the outer one.
void drawR(Outline& o) {
    o.moveTo(0, 0).lineTo(56, 0).quadTo(100, 0, 100, 41).quadTo(100, 76, 64, 81);
    o.lineTo(100, 140).lineTo(70, 140).lineTo(38, 83).lineTo(26, 83).lineTo(26, 140);
    o.lineTo(0, 140).close();
    o.moveTo(26, 24).lineTo(26, 59).lineTo(54, 59).quadTo(74, 59, 74, 41.5);
    o.quadTo(74, 24, 54, 24).close();
}

void drawN(Outline& o) {
    polygon(o, {{0, 0},
                {26, 0},
                {74, 92},
                {74, 0},
                {100, 0},
                {100, 140},
                {74, 140},
                {26, 48},
                {26, 140},
                {0, 140}});
}

// The outer ellipse fills the 100 x 140 box, and the inner one, run the other way, leaves a band
// 26 units thick on every side.
void drawO(Outline& o) {
    o.ellipse(50, 70, 50, 70);
    o.ellipse(50, 70, 24, 44, false);
}

void drawK(Outline& o) {
    polygon(o, {{0, 0},
                {26, 0},
                {26, 56},
                {68, 0},
                {100, 0},
                {50, 64},
                {100, 140},
                {70, 140},
                {33, 84},
                {26, 93},
                {26, 140},
                {0, 140}});
}

}  // namespace

SwfShape titleGlyph(QChar letter, double scale, QRgb fill, QRgb outline, quint16 outlineWidth) {
    // The origin is shifted by half the glyph box times `scale`, so design point (50, 70) lands on
    // twips (0, 0). At scale 16 the origin is (-800, -1120) and the letter spans 1600 x 2240
    // twips.
    Outline glyph(scale, QPointF(-kGlyphWidth / 2 * scale, -kGlyphHeight / 2 * scale));
    switch (letter.unicode()) {
        case 'Z':
            drawZ(glyph);
            break;
        case 'A':
            drawA(glyph);
            break;
        case 'R':
            drawR(glyph);
            break;
        case 'N':
            drawN(glyph);
            break;
        case 'O':
            drawO(glyph);
            break;
        case 'K':
            drawK(glyph);
            break;
        // Any other letter draws nothing, so the shape has its styles but no edges.
        default:
            break;
    }
    return glyph.shape(fill, outline, outlineWidth);
}

}  // namespace zarnok::intro
