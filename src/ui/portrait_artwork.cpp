// SPDX-License-Identifier: GPL-3.0-or-later

// The faces and small signs: the five duelists, the greeting banner, the music signs and the
// emblems of the game-end dialog.
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "ui/artwork.h"

namespace zarnok::artwork {

namespace {

// Picks the hair shape, and with it whether hair is painted behind the face or over it.
enum class Hair { Short, Long, Hood, Bald, Spiked };

struct Character {
    const char* name;
    QColor backdrop, skin, hair, cloak;
    Hair style;
    bool beard;
};

// Indexed by character number; paintPortrait clamps any number into this array.
const std::array<Character, kCharacterCount> kCharacters{{
    {"Halvard", QColor(60, 90, 150), QColor(236, 196, 160), QColor(200, 160, 60),
     QColor(40, 60, 120), Hair::Short, true},
    {"Mirel", QColor(120, 60, 130), QColor(244, 210, 186), QColor(150, 40, 30), QColor(90, 30, 100),
     Hair::Long, false},
    {"Korin", QColor(50, 110, 80), QColor(214, 170, 130), QColor(50, 30, 20), QColor(30, 80, 50),
     Hair::Spiked, false},
    {"Dorran", QColor(120, 80, 40), QColor(200, 150, 110), QColor(90, 90, 90), QColor(90, 50, 20),
     Hair::Bald, true},
    {"Sevrik", QColor(40, 40, 60), QColor(226, 200, 180), QColor(30, 30, 40), QColor(20, 20, 30),
     Hair::Hood, false},
}};

// Every shape is placed relative to the head centre and sized by the head radius r, so a portrait
// scales with its rectangle.
void paintHair(QPainter& p, const Character& c, const QPointF& head, qreal r) {
    p.setBrush(c.hair);
    p.setPen(Qt::NoPen);
    switch (c.style) {
        case Hair::Short:
            // Qt measures these angles in sixteenths of a degree, counter-clockwise from three
            // o'clock: start 0 with span 180*16 is the upper half of the circle, a cap.
            p.drawChord(QRectF(head - QPointF(r, r * 1.05), QSizeF(2 * r, 2 * r)), 0, 180 * 16);
            break;
        case Hair::Long:
            p.drawRoundedRect(QRectF(head - QPointF(r * 1.1, r * 1.1), QSizeF(2.2 * r, 2.9 * r)),
                              r * 0.8, r * 0.8);
            break;
        case Hair::Spiked: {
            QPainterPath spikes;
            spikes.moveTo(head + QPointF(-r, -r * 0.1));
            // Seven points across the head from -r to r in steps of r/3; odd steps rise to -1.45r
            // and even ones to -0.8r, so three tips stand up. With r = 24: x = -24, -16, -8, 0, 8,
            // 16, 24, tips at -16, 0 and 16.
            for (int i = 0; i <= 6; ++i) {
                const qreal x = -r + i * (2 * r / 6);
                spikes.lineTo(head + QPointF(x, i % 2 ? -r * 1.45 : -r * 0.8));
            }
            spikes.lineTo(head + QPointF(r, -r * 0.1));
            spikes.closeSubpath();
            p.drawPath(spikes);
            break;
        }
        case Hair::Bald:
            // The chord runs from 160° through the bottom round to 20°, so only the top of this
            // flat ellipse is cut off.
            p.drawChord(QRectF(head - QPointF(r * 1.02, r * 0.7), QSizeF(2.04 * r, 1.2 * r)),
                        160 * 16, 220 * 16);
            break;
        case Hair::Hood:
            // The hood takes a lightened shade of the cloak, not the hair colour.
            p.setBrush(c.cloak.lighter(130));
            p.drawRoundedRect(QRectF(head - QPointF(r * 1.35, r * 1.4), QSizeF(2.7 * r, 3.2 * r)),
                              r, r);
            break;
    }
}

// Draws skin, then the beard, eyes and mouth over it, in that order.
void paintFace(QPainter& p, const Character& c, const QPointF& head, qreal r) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.skin);
    p.drawEllipse(head, r * 0.85, r);
    if (c.beard) {
        p.setBrush(c.hair);
        // Start 180° with span 180° is the lower half, so the beard covers the chin and leaves the
        // upper face.
        p.drawChord(QRectF(head - QPointF(r * 0.85, r * 0.2), QSizeF(1.7 * r, 1.25 * r)), 180 * 16,
                    180 * 16);
    }
    p.setBrush(QColor(30, 20, 20));
    // One eye on each side, mirrored by the sign of side.
    for (int side : {-1, 1}) {
        p.drawEllipse(head + QPointF(side * r * 0.33, -r * 0.1), r * 0.09, r * 0.12);
    }
    p.setPen(QPen(QColor(120, 50, 40), r * 0.06, Qt::SolidLine, Qt::RoundCap));
    // A 140° arc starting at 200° is the lower curve of the small ellipse, a smile.
    p.drawArc(QRectF(head + QPointF(-r * 0.25, r * 0.2), QSizeF(r * 0.5, r * 0.3)), 200 * 16,
              140 * 16);
}

// The plate is the bottom 18% of the picture and the text 55% of the plate's height: for a picture
// 1000 high, a 180 plate with 99-pixel letters.
void paintNamePlate(QPainter& p, const QRectF& rect, const QString& name) {
    const QRectF plate(rect.left(), rect.bottom() - rect.height() * 0.18, rect.width(),
                       rect.height() * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 10, 0, 170));
    p.drawRect(plate);
    QFont font(QStringLiteral("serif"));
    font.setPixelSize(static_cast<int>(plate.height() * 0.55));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 226, 140));
    p.drawText(plate, Qt::AlignCenter, name);
}

// All sizes come from the width alone, so the note keeps its shape only in a square.
void paintNote(QPainter& p, const QRectF& rect, const QColor& ink) {
    const qreal s = rect.width();
    p.setPen(QPen(ink, s * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(rect.topLeft() + QPointF(s * 0.42, s * 0.68),
               rect.topLeft() + QPointF(s * 0.42, s * 0.24));
    p.drawLine(rect.topLeft() + QPointF(s * 0.42, s * 0.24),
               rect.topLeft() + QPointF(s * 0.68, s * 0.32));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(rect.topLeft() + QPointF(s * 0.34, s * 0.7), s * 0.11, s * 0.08);
}

}  // namespace

void paintPortrait(QPainter& p, const QRectF& rect, int character) {
    // A number out of range draws the nearest end of the table: below 0 the first character, above
    // the last index the last one.
    const Character& c = kCharacters[std::clamp(character, 0, kCharacterCount - 1)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect);
    QLinearGradient sky(rect.topLeft(), rect.bottomLeft());
    sky.setColorAt(0, c.backdrop.lighter(140));
    sky.setColorAt(1, c.backdrop.darker(150));
    p.fillRect(rect, sky);
    // For a picture 1000 wide: head radius 240, head centre 40% of the way down.
    const qreal r = rect.width() * 0.24;
    const QPointF head(rect.center().x(), rect.top() + rect.height() * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(c.cloak);
    // The cloak is an ellipse centred on the bottom edge; the clip hides its lower half, leaving
    // shoulders.
    p.drawEllipse(QPointF(head.x(), rect.bottom()), rect.width() * 0.48, rect.height() * 0.36);
    // Long hair and hoods go behind the face, so they are drawn first and the face covers their
    // middle; the other styles sit on top of the head.
    if (c.style == Hair::Long || c.style == Hair::Hood)
        paintHair(p, c, head, r);
    paintFace(p, c, head, r);
    if (c.style != Hair::Long && c.style != Hair::Hood)
        paintHair(p, c, head, r);
    paintNamePlate(p, rect, QLatin1String(c.name));
    // Clipping is lifted so the outer half of the border's pen, outside the rectangle, is drawn
    // too.
    p.setClipping(false);
    p.setPen(QPen(QColor(60, 30, 0), rect.width() * 0.03));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
    p.restore();
}

void paintGreeting(QPainter& p, const QRectF& rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ribbon(rect.topLeft(), rect.bottomLeft());
    ribbon.setColorAt(0, QColor(140, 30, 30));
    ribbon.setColorAt(1, QColor(80, 12, 16));
    p.setBrush(ribbon);
    p.setPen(QPen(QColor(255, 220, 120), rect.height() * 0.05));
    // The inset is a fixed 20 units whatever the size, while the corner radius follows the height.
    p.drawRoundedRect(rect.adjusted(20, 20, -20, -20), rect.height() * 0.3, rect.height() * 0.3);
    QFont title(QStringLiteral("serif"));
    title.setPixelSize(static_cast<int>(rect.height() * 0.38));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 226, 140));
    // The title is centred in the upper 65% of the banner, the subtitle below in the band from 50%
    // to 92% of its height.
    p.drawText(rect.adjusted(0, 0, 0, -rect.height() * 0.35), Qt::AlignCenter,
               QStringLiteral("Welcome, Duelist!"));
    QFont sub(QStringLiteral("sans"));
    sub.setPixelSize(static_cast<int>(rect.height() * 0.2));
    p.setFont(sub);
    p.setPen(QColor(255, 240, 210));
    p.drawText(rect.adjusted(0, rect.height() * 0.5, 0, -rect.height() * 0.08), Qt::AlignCenter,
               QStringLiteral("Pick a champion below or write your own name."));
    p.restore();
}

void paintMusicIcon(QPainter& p, const QRectF& rect, bool on) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre is moved up and left by 15% of the size, so the disc looks lit from
    // that corner.
    QRadialGradient disc(rect.center() - QPointF(rect.width() * 0.15, rect.height() * 0.15),
                         rect.width() * 0.7);
    disc.setColorAt(0, on ? QColor(120, 200, 110) : QColor(190, 190, 190));
    disc.setColorAt(1, on ? QColor(30, 110, 40) : QColor(100, 100, 100));
    p.setBrush(disc);
    p.setPen(QPen(QColor(60, 30, 0), rect.width() * 0.05));
    p.drawEllipse(rect.adjusted(rect.width() * 0.04, rect.height() * 0.04, -rect.width() * 0.04,
                                -rect.height() * 0.04));
    paintNote(p, rect, QColor(255, 250, 230));
    // When off, a red stroke from lower left to upper right crosses out the note.
    if (!on) {
        p.setPen(QPen(QColor(200, 20, 20), rect.width() * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(rect.topLeft() + QPointF(rect.width() * 0.2, rect.height() * 0.8),
                   rect.topLeft() + QPointF(rect.width() * 0.8, rect.height() * 0.2));
    }
    p.restore();
}

void paintWinEmblem(QPainter& p, const QRectF& rect, bool won) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect.center();
    // Radius 45% of the shorter side keeps the shield inside the rectangle: it spans -0.8r to 0.8r
    // across and -0.8r to r down.
    const qreal r = std::min(rect.width(), rect.height()) * 0.45;
    QRadialGradient glow(c, r);
    glow.setColorAt(0, won ? QColor(255, 240, 150) : QColor(120, 120, 140));
    glow.setColorAt(1, won ? QColor(200, 130, 10) : QColor(40, 40, 60));
    p.setBrush(glow);
    p.setPen(QPen(QColor(60, 30, 0), r * 0.05));
    QPainterPath shield;
    shield.moveTo(c + QPointF(-r * 0.8, -r * 0.8));
    shield.lineTo(c + QPointF(r * 0.8, -r * 0.8));
    // Two cubic curves meet at the bottom point (0, r), rounding each side down into the shield's
    // tip.
    shield.cubicTo(c + QPointF(r * 0.8, r * 0.2), c + QPointF(r * 0.4, r * 0.7), c + QPointF(0, r));
    shield.cubicTo(c + QPointF(-r * 0.4, r * 0.7), c + QPointF(-r * 0.8, r * 0.2),
                   c + QPointF(-r * 0.8, -r * 0.8));
    p.drawPath(shield);
    QFont sign(QStringLiteral("serif"));
    sign.setPixelSize(static_cast<int>(r * 0.9));
    sign.setBold(true);
    p.setFont(sign);
    p.setPen(won ? QColor(110, 50, 0) : QColor(220, 220, 230));
    // The sign is centred in a 2r square round the shield's centre; won picks both its character
    // and its colour.
    p.drawText(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
               won ? QStringLiteral("\u2605") : QStringLiteral("\u2620"));
    p.restore();
}

}  // namespace zarnok::artwork
