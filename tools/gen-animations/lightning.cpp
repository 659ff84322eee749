// SPDX-License-Identifier: GPL-3.0-or-later

// The lightning flash of the battle window: a leader feels its way down, the bolt strikes with its
// branches, the whole picture flashes white, and the bolt fades away. It plays once and ends on an
// empty frame, so nothing stays over the card.
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <random>
#include <utility>

#include "animations.h"

namespace zarnok::animations {

namespace {

constexpr int kWidth = 216;
constexpr int kHeight = 184;
constexpr int kDelayMs = 60;
constexpr int kFlashFrame = 3;  // the whole picture lights up

// A jagged line from `from` to `to`: each joint is pushed sideways by up to `jitter` pixels.
QPolygonF jagged(std::mt19937& random, QPointF from, QPointF to, int joints, double jitter) {
    std::uniform_real_distribution<double> push(-jitter, jitter);
    QPolygonF line;
    for (int i = 0; i <= joints; ++i) {
        const double t = double(i) / joints;
        const QPointF point = from + (to - from) * t;
        line << (i == 0 || i == joints ? point : point + QPointF(push(random), push(random) * 0.3));
    }
    return line;
}

struct Bolt {
    QPolygonF trunk;
    std::vector<QPolygonF> branches;
};

Bolt makeBolt() {
    std::mt19937 random(1620);  // the same bolt in every build
    Bolt bolt;
    bolt.trunk = jagged(random, QPointF(128, 0), QPointF(98, kHeight), 12, 16);
    bolt.branches.push_back(jagged(random, bolt.trunk[4], QPointF(36, 128), 6, 10));
    bolt.branches.push_back(jagged(random, bolt.trunk[7], QPointF(186, 150), 5, 10));
    bolt.branches.push_back(jagged(random, bolt.trunk[2], QPointF(190, 60), 4, 8));
    return bolt;
}

struct Look {
    double reach;  // share of the trunk drawn, from the top
    bool branches;
    QColor glow;
    QColor core;
    double width;
    int haloAlpha;  // of the light around the bolt; it is dithered in the file
};

void drawLine(QPainter& painter, const QPolygonF& line, const Look& look) {
    QColor halo = look.glow;
    halo.setAlpha(look.haloAlpha);
    for (const auto& [color, width] : {std::pair{halo, look.width * 7},
                                       {look.glow, look.width * 2.6},
                                       {look.core, look.width}}) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }
}

void drawBolt(QPainter& painter, const Bolt& bolt, const Look& look, bool flash) {
    if (flash) {
        QRadialGradient light(QPointF(kWidth / 2.0, kHeight / 2.0), kWidth * 0.7);
        light.setColorAt(0, QColor(255, 255, 255));
        light.setColorAt(1, QColor(196, 212, 255));
        painter.fillRect(QRect(0, 0, kWidth, kHeight), light);
    }
    const int shown = int(std::ceil(look.reach * (bolt.trunk.size() - 1))) + 1;
    if (look.reach > 0) {
        drawLine(painter, bolt.trunk.first(shown), look);
    }
    if (look.branches) {
        Look branch = look;
        branch.width *= 0.6;
        for (const QPolygonF& line : bolt.branches) {
            drawLine(painter, line, branch);
        }
    }
}

}  // namespace

Animation lightning() {
    const Bolt bolt = makeBolt();
    const QColor blue(96, 128, 240), paleBlue(180, 205, 255), white(255, 255, 255);
    const Look looks[] = {
        {0.35, false, blue, paleBlue, 1.5, 60},  // the leader feels its way down
        {0.7, false, blue, paleBlue, 1.8, 70},
        {1.0, true, paleBlue, white, 3.2, 120},  // the strike
        {1.0, true, blue, white, 3.6, 160},      // over the flash
        {1.0, true, paleBlue, white, 3.2, 110},
        {1.0, false, QColor(70, 90, 200), paleBlue, 2.2, 70},  // fading
        {1.0, false, QColor(50, 60, 150), QColor(120, 140, 220), 1.2, 40},
        {0.0, false, Qt::transparent, Qt::transparent, 0, 0},  // gone
    };
    return drawnAnimation(QStringLiteral("Lightflash.gif"), QSize(kWidth, kHeight),
                          int(std::size(looks)), kDelayMs, false,
                          [&](QPainter& painter, int frame) {
                              drawBolt(painter, bolt, looks[frame], frame == kFlashFrame);
                          });
}

}  // namespace zarnok::animations
