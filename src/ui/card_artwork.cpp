// SPDX-License-Identifier: GPL-3.0-or-later

// The cards: both sides' backs, the two empty-slot pictures and a card's face.
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "ui/artwork.h"

namespace zarnok::artwork {

namespace {

const QColor kTrim(222, 184, 80);

// Corner radius is 7% of the shorter side, so the rounding scales with the card; a 1095 by 1575
// rectangle gets 1095 × 0.07 = 76.65.
qreal cornerOf(const QRectF& rect) {
    return std::min(rect.width(), rect.height()) * 0.07;
}

// Builds a star with `points` tips from 2 × points vertices, each pi/points apart, alternating the
// outer and inner radius; starting at -pi/2 puts the first tip straight up (5 points: 10 vertices,
// 36 degrees apart).
QPainterPath starPath(const QPointF& centre, qreal outer, qreal inner, int points) {
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF at = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        // The first vertex opens the subpath and the others join it; closeSubpath then links the
        // last inner vertex back to the top tip.
        i == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

// Two sets of diagonal lines clipped to `field`; save and restore keep the clip and pen from
// reaching the caller.
void paintLattice(QPainter& p, const QRectF& field, const QColor& line) {
    p.save();
    p.setClipRect(field);
    p.setPen(QPen(line, field.width() * 0.008));
    const qreal step = field.width() / 7;
    // Each line moves one field height sideways from top to bottom, so starting one height left of
    // the field and running one height past its right edge lets the lines cover the field's
    // corners too; lines are a seventh of the width apart.
    for (qreal x = field.left() - field.height(); x < field.right() + field.height(); x += step) {
        // Because the sideways run equals the drop, both lines lie at 45 degrees: this one falls
        // to the right and the next one rises to the right.
        p.drawLine(QPointF(x, field.top()), QPointF(x + field.height(), field.bottom()));
        p.drawLine(QPointF(x, field.bottom()), QPointF(x + field.height(), field.top()));
    }
    p.restore();
}

// The dashed, tinted frame that both empty slots share; the inset of 10 is fixed in the caller's
// units and does not scale, and the brush and pen are left set for the callers' save and restore
// to undo.
void paintSlotFrame(QPainter& p, const QRectF& rect, const QColor& tint) {
    const qreal corner = cornerOf(rect);
    p.setBrush(tint);
    p.setPen(QPen(QColor(120, 68, 4, 150), rect.width() * 0.018, Qt::DashLine));
    p.drawRoundedRect(rect.adjusted(10, 10, -10, -10), corner, corner);
}

}  // namespace

// Paints, in order, a dark outer body, an inset field with a radial glow and a gold rim, the
// lattice, and an oval medallion holding a star and a letter; Side::P1 is blue with an 8-point
// star and P2 is red with a 6-point star.
void paintCardBack(QPainter& p, const QRectF& rect, Side side) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal corner = cornerOf(rect);
    const bool human = side == Side::P1;
    const QColor deep = human ? QColor(16, 30, 84) : QColor(84, 12, 20);
    const QColor bright = human ? QColor(44, 82, 170) : QColor(170, 36, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 24, 8));
    p.drawRoundedRect(rect, corner, corner);
    const qreal rim = rect.width() * 0.06;
    const QRectF field = rect.adjusted(rim, rim, -rim, -rim);
    QRadialGradient glow(field.center(), field.height() * 0.7);
    glow.setColorAt(0, bright);
    glow.setColorAt(1, deep);
    p.setBrush(glow);
    p.setPen(QPen(kTrim, rect.width() * 0.02));
    // The field's corner is scaled by 0.7, so its rounding stays inside the outer body's rounding.
    p.drawRoundedRect(field, corner * 0.7, corner * 0.7);
    paintLattice(p, field, QColor(255, 220, 140, 45));

    const QPointF centre = field.center();
    const qreal rx = field.width() * 0.36, ry = field.height() * 0.3;
    p.setBrush(deep);
    p.setPen(QPen(kTrim, rect.width() * 0.025));
    p.drawEllipse(centre, rx, ry);
    p.setBrush(kTrim);
    p.setPen(Qt::NoPen);
    p.drawPath(starPath(centre, rx * 0.75, rx * 0.3, human ? 8 : 6));
    p.setBrush(deep);
    // A deep disc over the star's centre clears a place for the letter.
    p.drawEllipse(centre, rx * 0.28, rx * 0.28);
    QFont letter(QStringLiteral("serif"));
    letter.setPixelSize(static_cast<int>(rx * 0.42));
    letter.setBold(true);
    p.setFont(letter);
    p.setPen(kTrim);
    // The text box is a square of side 2 × rx centred on the medallion, so AlignCenter puts the
    // letter in its middle.
    p.drawText(QRectF(centre - QPointF(rx, rx), QSizeF(2 * rx, 2 * rx)), Qt::AlignCenter,
               QStringLiteral("Z"));
    p.restore();
}

void paintEmptyMonsterSlot(QPainter& p, const QRectF& rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintSlotFrame(p, rect, QColor(150, 60, 10, 55));
    // A sword standing point down: the monster's place.
    const QPointF c = rect.center();
    const qreal w = rect.width(), h = rect.height();
    QPainterPath blade;
    blade.moveTo(c + QPointF(0, h * 0.28));
    blade.lineTo(c + QPointF(w * 0.06, h * 0.18));
    blade.lineTo(c + QPointF(w * 0.06, -h * 0.16));
    blade.lineTo(c + QPointF(-w * 0.06, -h * 0.16));
    blade.lineTo(c + QPointF(-w * 0.06, h * 0.18));
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 55, 5, 110));
    p.drawPath(blade);
    // The crossguard is a bar 0.48 of the width across; its radius of 20 is absolute, not relative
    // to the rectangle.
    p.drawRoundedRect(QRectF(c + QPointF(-w * 0.24, -h * 0.2), QSizeF(w * 0.48, h * 0.045)), 20,
                      20);
    // The grip, then the round pommel above it.
    p.drawRect(QRectF(c + QPointF(-w * 0.035, -h * 0.3), QSizeF(w * 0.07, h * 0.1)));
    p.drawEllipse(c + QPointF(0, -h * 0.31), w * 0.06, w * 0.06);
    p.restore();
}

void paintEmptyMagicSlot(QPainter& p, const QRectF& rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintSlotFrame(p, rect, QColor(20, 110, 80, 50));
    // A rune circle with a star: the magic card's place.
    const QPointF c = rect.center();
    // Two concentric rings, the inner at 0.82 of the outer radius, around a five-point star.
    const qreal r = rect.width() * 0.3;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 90, 60, 130), rect.width() * 0.02));
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.82, r * 0.82);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 60, 110));
    p.drawPath(starPath(c, r * 0.75, r * 0.3, 5));
    p.restore();
}

void paintCardFace(QPainter& p, const QRectF& rect, const QImage& image, const QString& name) {
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal corner = cornerOf(rect) * 0.6;
    QPainterPath outline;
    outline.addRoundedRect(rect, corner, corner);
    // A card with a picture has it stretched to the whole rectangle, so its aspect ratio follows
    // the rectangle, and clipped to the rounded outline.
    if (!image.isNull()) {
        p.setClipPath(outline);
        p.drawImage(rect, image);
        // Clipping is turned off before stroking, so the outline is not half cut away by its own
        // clip path.
        p.setClipping(false);
        p.setPen(QPen(QColor(40, 24, 8, 160), rect.width() * 0.01));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        // The early return restores the painter first, keeping save and restore paired.
        p.restore();
        return;
    }
    // A card whose picture is missing still shows which card it is.
    QLinearGradient parchment(rect.topLeft(), rect.bottomRight());
    parchment.setColorAt(0, QColor(250, 236, 200));
    parchment.setColorAt(1, QColor(214, 186, 130));
    p.setBrush(parchment);
    p.setPen(QPen(QColor(100, 60, 10), rect.width() * 0.03));
    p.drawPath(outline);
    QFont font(QStringLiteral("serif"));
    font.setPixelSize(static_cast<int>(rect.width() * 0.13));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(70, 40, 5));
    QString text = name;
    // Underscores become spaces so that word wrap can break the name between its words.
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    const qreal margin = rect.width() * 0.08;
    p.drawText(rect.adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap,
               text);
    p.restore();
}

}  // namespace zarnok::artwork
