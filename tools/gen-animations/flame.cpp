// SPDX-License-Identifier: GPL-3.0-or-later

// The flame of the battle window: four nested tongues of fire whose tips sway and whose heights
// breathe, two side tongues out of step with them, and sparks rising off the top. Every movement
// is a whole number of cycles over the frames, so the loop has no seam.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "animations.h"

namespace zarnok::animations {

namespace {

constexpr int kSize = 120;
constexpr int kFrames = 12;
constexpr int kDelayMs = 70;
constexpr double kBaseY = 116;

struct Tongue {
    double width;
    double height;
    double sway;
    double lag;  // radians behind the outermost tongue
    QColor core;
    QColor edge;
};

const Tongue kTongues[] = {
    {84, 96, 9, 0.0, QColor(232, 66, 12), QColor(150, 20, 6)},
    {64, 80, 7, 0.8, QColor(255, 154, 28), QColor(236, 92, 14)},
    {46, 60, 5, 1.6, QColor(255, 216, 96), QColor(255, 170, 32)},
    {26, 38, 3, 2.4, QColor(255, 255, 240), QColor(255, 236, 150)},
};

QPainterPath tonguePath(double centerX, double width, double height, double sway) {
    const QPointF tip(centerX + sway, kBaseY - height);
    const double shoulder = kBaseY - width * 0.25;
    QPainterPath path;
    path.moveTo(centerX - width / 2, shoulder);
    path.cubicTo(centerX - width * 0.55, kBaseY - height * 0.5, tip.x() - width * 0.12,
                 tip.y() + height * 0.3, tip.x(), tip.y());
    path.cubicTo(tip.x() + width * 0.12, tip.y() + height * 0.3, centerX + width * 0.55,
                 kBaseY - height * 0.5, centerX + width / 2, shoulder);
    path.arcTo(QRectF(centerX - width / 2, kBaseY - width * 0.5, width, width * 0.5), 0, -180);
    return path;
}

void drawTongue(QPainter& painter, const Tongue& tongue, double centerX, double phase,
                double scale) {
    const double height = tongue.height * scale * (1 + 0.08 * std::sin(2 * phase + tongue.lag));
    const double sway = tongue.sway * std::sin(phase + tongue.lag);
    const double width = tongue.width * scale;
    QRadialGradient glow(QPointF(centerX, kBaseY - height * 0.25), height * 0.85);
    glow.setColorAt(0, tongue.core);
    glow.setColorAt(1, tongue.edge);
    painter.setBrush(glow);
    painter.drawPath(tonguePath(centerX, width, height, sway));
}

void drawSparks(QPainter& painter, double phase) {
    const double cycle = phase / (2 * M_PI);
    for (int k = 0; k < 6; ++k) {
        // Each spark rises once or twice a loop, shrinking as it climbs.
        const double rise = std::fmod(cycle * (1 + k % 2) + k / 6.0, 1.0);
        const double x = 30 + k * 12 + 6 * std::sin(rise * 7 + k);
        const double y = kBaseY - 64 - rise * 50;
        const double radius = 2.6 * (1 - rise);
        painter.setBrush(k % 3 == 0 ? QColor(255, 240, 160) : QColor(255, 150, 40));
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
}

void drawFlame(QPainter& painter, double phase) {
    painter.setPen(Qt::NoPen);
    // Smaller tongues around the main one, each on its own beat, give the fire several tips.
    drawTongue(painter, kTongues[0], 28, phase + 2.1, 0.55);
    drawTongue(painter, kTongues[0], 92, phase + 4.2, 0.6);
    drawTongue(painter, kTongues[1], 42, 2 * phase + 1.0, 0.8);
    drawTongue(painter, kTongues[1], 80, 2 * phase + 3.0, 0.75);
    for (const Tongue& tongue : kTongues) {
        drawTongue(painter, tongue, kSize / 2.0, phase, 1.0);
    }
    drawSparks(painter, phase);
}

}  // namespace

Animation flame() {
    return drawnAnimation(
        QStringLiteral("flame1.gif"), QSize(kSize, kSize), kFrames, kDelayMs, true,
        [](QPainter& painter, int frame) { drawFlame(painter, 2 * M_PI * frame / kFrames); });
}

}  // namespace zarnok::animations
