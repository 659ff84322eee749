// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of a won game: a golden cup with a star on its bowl, a gleam that sweeps across it
// and sparkles that twinkle around it, looping.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "animations.h"

namespace zarnok::animations {

namespace {

// Side of the square canvas in pixels; every coordinate below is in this 240 square.
constexpr int kSize = 240;
constexpr int kFrames = 16;
constexpr int kDelayMs = 90;

// A horizontal gradient between the x values `left` and `right`, dark at both ends. The pale stop
// at 0.42 puts a highlight just left of centre for a metallic look.
QLinearGradient gold(double left, double right) {
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0.0, QColor(140, 92, 8));
    gradient.setColorAt(0.3, QColor(246, 200, 60));
    gradient.setColorAt(0.42, QColor(255, 246, 190));
    gradient.setColorAt(0.6, QColor(226, 164, 30));
    gradient.setColorAt(1.0, QColor(120, 76, 6));
    return gradient;
}

// The flat rim runs at y 48 from x 66 to 174, and two cubic sides curve in to a narrow foot at y
// 146, where the stem starts. The path serves both as the bowl's fill and as the gleam's clip.
QPainterPath bowl() {
    QPainterPath path;
    path.moveTo(66, 48);
    path.lineTo(174, 48);
    path.cubicTo(174, 110, 150, 140, 128, 146);
    path.lineTo(112, 146);
    path.cubicTo(90, 140, 66, 110, 66, 48);
    return path;
}

// Twice `points` vertices, M_PI / points apart, alternate between the outer and inner radius. The
// -M_PI/2 term puts the first tip straight up when `turn` is 0, and because y grows downward, a
// growing angle turns clockwise.
QPainterPath star(QPointF center, double outer, double inner, int points, double turn) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = turn + M_PI * i / points - M_PI / 2;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF point = center + QPointF(std::cos(angle), std::sin(angle)) * radius;
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void drawCup(QPainter& painter, double phase) {
    const QPen rim(QColor(96, 60, 4), 3);
    // The pen's gradient spans x 30 to 210, so both handles share one sweep of gold.
    painter.setPen(QPen(QBrush(gold(30, 210)), 11, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt arcs are in sixteenths of a degree: 90 to 270 draws the left half of the ellipse, and -90
    // to 90 the right half.
    painter.drawArc(QRectF(38, 58, 52, 56), 90 * 16, 180 * 16);  // handles
    painter.drawArc(QRectF(150, 58, 52, 56), -90 * 16, 180 * 16);
    painter.setPen(rim);
    painter.setBrush(gold(96, 144));
    painter.drawRect(QRectF(108, 146, 24, 30));     // stem
    painter.drawEllipse(QRectF(100, 156, 40, 12));  // knot
    painter.setBrush(gold(80, 160));
    painter.drawPolygon(QPolygonF({{92, 176}, {148, 176}, {160, 196}, {80, 196}}));
    painter.drawRect(QRectF(70, 196, 100, 16));  // plinth
    painter.setBrush(gold(66, 174));
    painter.drawPath(bowl());
    painter.setBrush(QColor(200, 140, 20));
    painter.drawPath(star(QPointF(120, 92), 20, 8, 5, 0));

    // The gleam crosses the bowl once a loop, clipped to it.
    painter.save();
    painter.setClipPath(bowl());
    // x steps 20 per frame, from -40 at frame 0 to 260 at frame 15. The band leans 58 to the left
    // at its foot, so at both ends it lies wholly outside the bowl's x 66 to 174, and the loop
    // restarts unseen.
    const double x = -40 + 320 * std::fmod(phase / (2 * M_PI), 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 235, 170));
    painter.drawPolygon(QPolygonF({{x, 40}, {x + 18, 40}, {x - 40, 150}, {x - 58, 150}}));
    painter.restore();
}

void drawSparkles(QPainter& painter, double phase) {
    const QPointF places[] = {{40, 36}, {200, 30}, {28, 150}, {212, 140}, {120, 22}, {186, 210}};
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 6; ++k) {
        // Odd sparkles twinkle twice as fast, and k * 1.7 staggers them. The multipliers are whole
        // numbers, so each sine returns to its start after one loop of 2 pi.
        const double glint = std::sin(phase * (1 + k % 2) + k * 1.7);
        if (glint <= 0.1) {
            continue;
        }
        painter.setBrush(k % 2 == 0 ? QColor(255, 255, 255) : QColor(255, 236, 140));
        // A four-point star looks the same after a quarter turn, so the turn of phase / 2, which
        // reaches pi at the end of a loop, joins up seamlessly.
        painter.drawPath(star(places[k], 20 * glint, 4 * glint, 4, phase / 2));
    }
}

}  // namespace

Animation trophy() {
    return drawnAnimation(QStringLiteral("win.gif"), QSize(kSize, kSize), kFrames, kDelayMs, true,
                          [](QPainter& painter, int frame) {
                              // The phase steps 2 pi / 16 each frame, so frame 16 would repeat
                              // frame 0.
                              const double phase = 2 * M_PI * frame / kFrames;
                              drawCup(painter, phase);
                              drawSparkles(painter, phase);
                          });
}

}  // namespace zarnok::animations
