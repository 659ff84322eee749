// SPDX-License-Identifier: GPL-3.0-or-later

// The backgrounds: the mat cloth, the battle arena, the dialogs and the panels.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/artwork.h"
#include "ui/palette.h"

namespace zarnok::artwork {

namespace {

const QColor kInk(92, 52, 8);

// A fixed grain of small specks: the same texture every run, not the game's random draws.
void paintGrain(QPainter& p, const QRectF& rect) {
    // A fixed seed gives the same specks on each call.
    quint32 seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits of the state, divided by 2^24, give a value from 0 up to but not
        // including 1.
        return (seed >> 8) / double(1 << 24);
    };
    // The speck count grows with the area, at one speck per 9000 square twips. For example, a 9000
    // by 6000 rect gets 6000 specks.
    const int specks = static_cast<int>(rect.width() * rect.height() / 9000.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < specks; ++i) {
        const QPointF at(rect.left() + next() * rect.width(), rect.top() + next() * rect.height());
        const bool light = next() < 0.5;
        p.setBrush(light ? QColor(255, 240, 190, 34) : QColor(120, 70, 0, 30));
        // Radii run from 6 to just under 20 twips.
        const qreal r = 6 + next() * 14;
        p.drawEllipse(at, r, r);
    }
}

// A diagonal weave, faint enough to read as cloth rather than as lines.
void paintWeave(QPainter& p, const QRectF& rect) {
    p.save();
    p.setClipRect(rect);
    p.setPen(QPen(QColor(150, 95, 10, 26), 8));
    const qreal step = 90;
    // Starting one rect height left of the rect makes the lines that cross the lower left corner
    // begin outside it. Each line rises a full height over a full height across, so every line
    // runs at 45 degrees.
    for (qreal x = rect.left() - rect.height(); x < rect.right(); x += step) {
        p.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    }
    p.setPen(QPen(QColor(255, 230, 160, 22), 8));
    // This is the mirrored set, leaning the other way, which makes the crossing weave.
    for (qreal x = rect.left(); x < rect.right() + rect.height(); x += step) {
        p.drawLine(QPointF(x, rect.bottom()), QPointF(x - rect.height(), rect.top()));
    }
    p.restore();
}

const QString kVersus = QStringLiteral("VS");
constexpr int kVersusSize = 300;     // twips: the mark's size where the space allows it
constexpr qreal kVersusMargin = 40;  // kept clear on either side, so it never touches a card

QFont versusFont(int pixelSize) {
    QFont font(QStringLiteral("serif"));
    // At least 1 pixel, so a very narrow space still gives a valid font.
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// The VS as large as fits the space between the two cards, its ink centred there.
struct Versus {
    QFont font;
    QPointF origin;  // of the text's baseline
    QRectF ink;
};

Versus placeVersus(const QRectF& space) {
    QFont font = versusFont(kVersusSize);
    QRectF ink = QFontMetricsF(font).tightBoundingRect(kVersus);
    const qreal room = space.width() - 2 * kVersusMargin;
    if (ink.width() > room) {
        // The font shrinks in proportion to the overflow, and the ink is measured again. For
        // example, room 200 for ink 400 wide gives 150 pixels.
        font = versusFont(static_cast<int>(kVersusSize * room / ink.width()));
        ink = QFontMetricsF(font).tightBoundingRect(kVersus);
    }
    // `tightBoundingRect` is relative to the baseline origin, so this offset puts the ink's centre
    // on the space's centre.
    const QPointF origin = space.center() - ink.center();
    // The ink is returned in the painter's coordinates, where the text is drawn.
    return {font, origin, ink.translated(origin)};
}

void paintBorder(QPainter& p, const QRectF& rect) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 70, 5, 200), 30));
    p.drawRoundedRect(rect.adjusted(60, 60, -60, -60), 120, 120);
    p.setPen(QPen(QColor(255, 225, 140, 170), 12));
    p.drawRoundedRect(rect.adjusted(110, 110, -110, -110), 90, 90);
}

void paintLane(QPainter& p, const QRectF& lane) {
    QLinearGradient shade(lane.topLeft(), lane.bottomLeft());
    shade.setColorAt(0, palette::seeThrough(palette::kFrame, 40));
    shade.setColorAt(1, palette::seeThrough(palette::kFrame, 18));
    p.setBrush(shade);
    p.setPen(QPen(QColor(255, 228, 150, 90), 10));
    p.drawRoundedRect(lane, 90, 90);
}

void paintDivider(QPainter& p, const QRectF& rect, qreal y) {
    // The divider runs from 1500 to 9000 twips right of the rect's left, with a diamond at its
    // middle.
    const qreal left = rect.left() + 1500, right = rect.left() + 9000;
    p.setPen(QPen(QColor(120, 70, 5, 120), 14));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    const QPointF centre((left + right) / 2, y);
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -70));
    diamond.lineTo(centre + QPointF(140, 0));
    diamond.lineTo(centre + QPointF(0, 70));
    diamond.lineTo(centre + QPointF(-140, 0));
    diamond.closeSubpath();
    p.setBrush(QColor(150, 90, 10, 200));
    p.drawPath(diamond);
}

}  // namespace

QColor gameColour(int bgr) {
    // The int holds red in its lowest byte and blue in its third. For example, 0xFF gives pure
    // red.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void paintMat(QPainter& p, const QRectF& rect, const MatDecor& decor) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(rect.center(), rect.width() * 0.65);
    glow.setColorAt(0, palette::kGold.lighter(112));
    glow.setColorAt(0.6, palette::kGold);
    glow.setColorAt(1, palette::kGold.darker(125));
    // The layers are painted in order, each over the last: glow, weave, grain, lanes, divider,
    // captions and, on top, the border.
    p.fillRect(rect, glow);
    paintWeave(p, rect);
    paintGrain(p, rect);
    for (const QRectF& lane : decor.lanes) {
        paintLane(p, lane);
    }
    // A divider at 0 or less is not drawn.
    if (decor.divider > 0)
        paintDivider(p, rect, decor.divider);
    QFont font(QStringLiteral("sans"));
    font.setPixelSize(150);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    for (const MatDecor::Caption& caption : decor.captions) {
        p.drawText(caption.rect, Qt::AlignCenter, caption.text);
    }
    paintBorder(p, rect);
    p.restore();
}

void paintBattleBackground(QPainter& p, const QRectF& rect, const QRectF& versus) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect, palette::kGold);
    const QRectF arena = rect.adjusted(90, 90, -90, -90);
    QRadialGradient storm(arena.center(), arena.width() * 0.75);
    storm.setColorAt(0, QColor(96, 36, 24));
    storm.setColorAt(0.7, QColor(48, 16, 16));
    storm.setColorAt(1, QColor(20, 8, 10));
    p.setBrush(storm);
    p.setPen(QPen(QColor(255, 220, 120), 24));
    p.drawRoundedRect(arena, 120, 120);
    // This is the same placement that `versusMark` reports, so the mark's rect matches what is
    // painted.
    const Versus mark = placeVersus(versus);
    p.setFont(mark.font);
    p.setPen(QColor(255, 200, 60, 200));
    p.drawText(mark.origin, kVersus);
    p.restore();
}

QRectF versusMark(const QRectF& space) {
    return placeVersus(space).ink;
}

void paintDialogBackground(QPainter& p, const QRectF& rect) {
    // The empty decor has no lanes, no captions and a divider of 0, so only the cloth and the
    // border are painted.
    paintMat(p, rect, {});
}

void paintPanel(QPainter& p, const QRectF& rect, const QColor& fill) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, fill.lighter(115));
    shade.setColorAt(1, fill.darker(110));
    p.setBrush(shade);
    p.setPen(QPen(palette::kFrame, 30));
    // The corner radius is capped at 120 and at a quarter of the shorter side. For example, a
    // panel 300 by 200 gets 50.
    const qreal radius = std::min<qreal>(120, std::min(rect.width(), rect.height()) / 4);
    p.drawRoundedRect(rect.adjusted(15, 15, -15, -15), radius, radius);
    p.setPen(QPen(QColor(255, 236, 170, 180), 10));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(50, 50, -50, -50), radius * 0.7, radius * 0.7);
    p.restore();
}

QImage render(QSize pixels, qreal dpr, const std::function<void(QPainter&, const QRectF&)>& paint) {
    // The image holds `pixels * dpr` device pixels. Setting the ratio lets the painter work in
    // logical pixels.
    QImage image(pixels * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // The image starts with undefined contents, so it is cleared to transparent before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    // The callback receives the rect in logical pixels.
    paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

}  // namespace zarnok::artwork
