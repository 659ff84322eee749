// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of a lost game: a steel shield split down a jagged crack, its halves leaning apart,
// while ash and embers fall past it, looping.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <random>

#include "animations.h"

namespace zarnok::animations {

namespace {

constexpr int kSize = 240;
constexpr int kFrames = 16;
constexpr int kDelayMs = 100;
constexpr int kAshes = 40;

QPainterPath shieldOutline() {
    QPainterPath path;
    path.moveTo(58, 38);
    path.lineTo(182, 38);
    path.lineTo(182, 110);
    path.cubicTo(182, 160, 150, 196, 120, 216);
    path.cubicTo(90, 196, 58, 160, 58, 110);
    path.closeSubpath();
    return path;
}

const QPolygonF& crack() {
    static const QPolygonF line(
        {{130, 30}, {122, 62}, {134, 88}, {114, 118}, {128, 146}, {110, 176}, {121, 224}});
    return line;
}

// One half of the shield: the outline cut along the crack, on the left or the right.
QPainterPath half(bool left) {
    QPolygonF side = crack();
    side << QPointF(left ? 0 : kSize, kSize) << QPointF(left ? 0 : kSize, 0);
    QPainterPath cut;
    cut.addPolygon(side);
    return shieldOutline().intersected(cut);
}

void drawHalf(QPainter& painter, bool left) {
    painter.save();
    // Each half leans away from the crack, turning about its own foot.
    painter.translate(left ? -8 : 8, 4);
    painter.translate(120, 216);
    painter.rotate(left ? -7 : 6);
    painter.translate(-120, -216);
    const QPainterPath piece = half(left);
    QLinearGradient steel(58, 0, 182, 0);
    steel.setColorAt(0, QColor(70, 80, 96));
    steel.setColorAt(0.45, QColor(176, 186, 200));
    steel.setColorAt(1, QColor(60, 68, 82));
    painter.setPen(QPen(QColor(36, 40, 50), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(steel);
    painter.drawPath(piece);
    // A red chevron across the face, broken with it.
    painter.setClipPath(piece);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 24, 20));
    painter.drawPolygon(
        QPolygonF({{58, 96}, {120, 140}, {182, 96}, {182, 124}, {120, 168}, {58, 124}}));
    painter.restore();
}

struct Ash {
    double x;
    double speed;  // whole falls per loop, so the loop has no seam
    double offset;
    double size;
    int grey;
    bool ember;
};

std::vector<Ash> makeAshes() {
    std::mt19937 random(240);
    std::uniform_real_distribution<double> across(10, kSize - 10), start(0, 1), size(3, 7);
    std::uniform_int_distribution<int> grey(50, 130);
    std::vector<Ash> ashes;
    for (int k = 0; k < kAshes; ++k) {
        ashes.push_back({across(random), double(1 + k % 2), start(random), size(random),
                         grey(random), k % 5 == 0});
    }
    return ashes;
}

void drawAshes(QPainter& painter, const std::vector<Ash>& ashes, double cycle) {
    painter.setPen(Qt::NoPen);
    for (const Ash& ash : ashes) {
        const double fall = std::fmod(cycle * ash.speed + ash.offset, 1.0);
        const QPointF at(ash.x + 7 * std::sin(fall * 2 * M_PI + ash.x), -10 + fall * (kSize + 20));
        painter.save();
        painter.translate(at);
        painter.rotate(fall * 360 * ash.speed);
        if (ash.ember) {
            painter.setBrush(QColor(255, 150, 40, 90));  // its glow, dithered in the file
            painter.drawEllipse(QPointF(), 5, 5);
            painter.setBrush(QColor(255, 120, 30));
            painter.drawEllipse(QPointF(), 2, 2);
        } else {
            painter.setBrush(QColor(ash.grey, ash.grey - 3, ash.grey - 6));
            painter.drawRect(QRectF(-ash.size / 2, -ash.size / 4, ash.size, ash.size / 2));
        }
        painter.restore();
    }
}

}  // namespace

Animation brokenShield() {
    const std::vector<Ash> ashes = makeAshes();
    return drawnAnimation(QStringLiteral("lose.gif"), QSize(kSize, kSize), kFrames, kDelayMs, true,
                          [&](QPainter& painter, int frame) {
                              drawHalf(painter, true);
                              drawHalf(painter, false);
                              drawAshes(painter, ashes, double(frame) / kFrames);
                          });
}

}  // namespace zarnok::animations
