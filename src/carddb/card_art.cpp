// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_art.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace zarnok::carddb {

namespace {

// Layout in pixels of the card image, top to bottom: the name bar (10 to 36), the row of level
// stars around y 43, the art window (50 to 192), the kind band (195 to 211, drawn in drawTextBox)
// and the text box (214 to 304).
const QRectF kNameBar(12, 10, kArtWidth - 24, 26);
const QRectF kArtWindow(18, 50, kArtWidth - 36, 142);
const QRectF kTextBox(12, 214, kArtWidth - 24, 90);

// The card's main colour, and a lighter one used for the gradient's start and the emblem's fill.
struct Palette {
    QColor body, light;
};

// Every kind of card wears its own colour; kinds not in the table get a colour of their own
// from their name, and a card of unknown kind is grey.
Palette paletteFor(const QString& type) {
    struct Kind {
        const char* type;
        QRgb body;
    };
    // A listed kind must match exactly, case included.
    static const Kind kinds[] = {
        {"Magic", 0x1f7a6c},  {"Beast", 0x8a5a2b}, {"Warrior", 0x9c3b2e}, {"Wyrm", 0x7d2a55},
        {"Spirit", 0x4b5fa6}, {"Golem", 0x6b6b4a}, {"Mystic", 0x6a3f98},  {"Fiend", 0x3b2d3f},
    };
    QColor body = QColor(0x6e6e6e);
    // There is no break, so the last match would win, though the names differ and at most one can
    // match.
    for (const Kind& kind : kinds) {
        if (type == QLatin1String(kind.type)) {
            body = QColor(kind.body);
        }
    }
    // An unlisted, non-empty kind takes its hue from its name's hash modulo 360, at saturation and
    // value 150. An empty kind keeps the grey.
    if (!type.isEmpty() && body == QColor(0x6e6e6e)) {
        body = QColor::fromHsv(static_cast<int>(qHash(type) % 360), 150, 150);
    }
    // lighter(170) raises the brightness by 70 percent, within the colour range.
    return {body, body.lighter(170)};
}

QFont fontOfSize(int pixels, bool bold) {
    // Pixel sizes keep the text the same size on the image whatever the screen's density.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The largest font up to `pixels` that fits `text` into `width`.
QFont fittingFont(const QString& text, int pixels, qreal width) {
    QFont font = fontOfSize(pixels, true);
    // Shrinks one pixel at a time and stops at 7 even if the text is still too wide. A 15-pixel
    // start whose text first fits at 12 ends at 12.
    while (pixels > 7 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(--pixels);
    }
    return font;
}

void drawFrame(QPainter& painter, const Palette& palette) {
    painter.setPen(QPen(QColor(0xc9a94b), 3));
    QLinearGradient body(0, 0, kArtWidth, kArtHeight);
    body.setColorAt(0, palette.light);
    body.setColorAt(1, palette.body);
    painter.setBrush(body);
    // The rectangle is inset by half the 3-pixel pen, so the whole stroke lies within the image.
    painter.drawRoundedRect(QRectF(1.5, 1.5, kArtWidth - 3, kArtHeight - 3), 10, 10);
}

void drawNameBar(QPainter& painter, const QString& name) {
    painter.setPen(QPen(QColor(0x3a2a10), 1));
    painter.setBrush(QColor(0xf3e7c4));
    painter.drawRoundedRect(kNameBar, 4, 4);
    // The text is inset 6 pixels from each end of the bar and shrunk by fittingFont to fit the
    // rest.
    const QRectF textArea = kNameBar.adjusted(6, 0, -6, 0);
    painter.setFont(fittingFont(name, 15, textArea.width()));
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, name);
}

// A closed polygon around the centre whose corners alternate between two radii; equal radii
// make a regular polygon.
QPainterPath starPath(int corners, qreal outer, qreal inner, qreal turn) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        // Corners are evenly spaced starting from turn. With 10 corners they lie 36 degrees apart,
        // alternating between the two radii, which makes a five-pointed star.
        const qreal angle = turn + i * 2 * M_PI / corners;
        polygon << QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// A star whose points and turn come from the card's name: every card looks a little different.
QPainterPath starOf(const QString& name) {
    const size_t seed = qHash(name);
    // The hash gives 5 to 9 points and a turn of 0 to 359 degrees, converted to radians. Each
    // point needs an outer and an inner corner, hence points * 2. Example: a hash of 23 gives 8
    // points turned 4 degrees.
    const int points = 5 + static_cast<int>(seed % 5);
    const qreal turn = static_cast<qreal>(seed / 5 % 360) * M_PI / 180;
    return starPath(points * 2, 46, 19, turn);
}

void drawLevel(QPainter& painter, int level) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xffc94a));
    // At most 12 stars are drawn, right to left, 13 pixels apart, starting 20 pixels inside the
    // right edge; a level of 0 or less draws none. A turn of -π/2 puts each star's first point
    // straight up, since y grows downward.
    for (int i = 0; i < qMin(level, 12); ++i) {
        const QPointF centre(kArtWidth - 20 - i * 13, 43);
        painter.drawPath(starPath(10, 5.5, 2.4, -M_PI / 2).translated(centre));
    }
}

// Two nested teardrops with their tips at the top. Under QPainterPath's default odd-even fill, the
// inner one is cut out of the outer.
QPainterPath flame() {
    QPainterPath path(QPointF(0, -46));
    path.cubicTo(30, -10, 36, 20, 0, 42);
    path.cubicTo(-36, 20, -30, -10, 0, -46);
    path.moveTo(0, -6);
    path.cubicTo(14, 10, 14, 24, 0, 32);
    path.cubicTo(-14, 24, -14, 10, 0, -6);
    return path;
}

// Three bands at y -22, 0 and 22. Each is four S-curves 22 pixels wide across -44 to 44, closed
// along a straight edge 7 pixels below.
QPainterPath waves() {
    QPainterPath path;
    for (int row = -1; row <= 1; ++row) {
        const qreal y = row * 22;
        path.moveTo(-44, y);
        for (int i = 0; i < 4; ++i) {
            path.cubicTo(-44 + i * 22 + 7, y - 12, -44 + i * 22 + 15, y + 12, -44 + (i + 1) * 22,
                         y);
        }
        path.lineTo(44, y + 7);
        path.lineTo(-44, y + 7);
        path.closeSubpath();
    }
    return path;
}

QPainterPath crescent() {
    QPainterPath moon;
    moon.addEllipse(QPointF(0, 0), 44, 44);
    QPainterPath bite;
    // The bite is offset up and to the right, leaving the crescent open toward it.
    bite.addEllipse(QPointF(18, -12), 38, 38);
    return moon.subtracted(bite);
}

QPainterPath sun() {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), 22, 22);
    // Twelve thin triangles every 30 degrees, each running from radius 30 out to a tip at 48.
    // Starting at 30 keeps them clear of the disc of radius 22.
    for (int i = 0; i < 12; ++i) {
        const qreal angle = i * M_PI / 6;
        path.addPolygon(QPolygonF{QPointF(30 * qCos(angle - 0.12), 30 * qSin(angle - 0.12)),
                                  QPointF(48 * qCos(angle), 48 * qSin(angle)),
                                  QPointF(30 * qCos(angle + 0.12), 30 * qSin(angle + 0.12))});
    }
    return path;
}

// Each attribute has its sign; magic cards and unknown kinds wear a star of their own.
QPainterPath emblemOf(const CardFace& card) {
    // Attributes are compared exactly, case included.
    const QString& attribute = card.attribute;
    if (attribute == QLatin1String("Ember")) {
        return flame();
    }
    if (attribute == QLatin1String("Tide")) {
        return waves();
    }
    if (attribute == QLatin1String("Stone")) {
        // A hexagon with a smaller hexagonal hole turned 30 degrees.
        return starPath(6, 46, 46, 0).subtracted(starPath(6, 24, 24, M_PI / 6));
    }
    if (attribute == QLatin1String("Gale")) {
        // An upward and a downward triangle united into a six-pointed star.
        return starPath(3, 46, 46, -M_PI / 2).united(starPath(3, 46, 46, M_PI / 2));
    }
    if (attribute == QLatin1String("Umbral")) {
        return crescent();
    }
    if (attribute == QLatin1String("Lumen")) {
        return sun();
    }
    // Any other attribute, including an empty one, falls back to the name's star.
    return starOf(card.name);
}

void drawEmblem(QPainter& painter, const CardFace& card, const Palette& palette) {
    // The glow's radius is the window's width over 1.6. It is lightened at the centre and darkened
    // outward.
    QRadialGradient glow(kArtWindow.center(), kArtWindow.width() / 1.6);
    glow.setColorAt(0, palette.light.lighter(130));
    glow.setColorAt(1, palette.body.darker(180));
    painter.setPen(QPen(QColor(0x3a2a10), 2));
    painter.setBrush(glow);
    painter.drawRect(kArtWindow);

    const QPointF centre = kArtWindow.center();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2));
    // Two rings of radii 60 and 53 frame the emblem, whose shapes reach at most 48 from their
    // centre. Their 120-pixel diameter fits within the art window's 142-pixel height.
    painter.drawEllipse(centre, 60, 60);
    painter.drawEllipse(centre, 53, 53);
    painter.setPen(QPen(palette.body.darker(200), 2));
    painter.setBrush(palette.light);
    // Emblem shapes are built around the origin, so translating moves them to the window's centre.
    painter.drawPath(emblemOf(card).translated(centre));
}

// A Beast of attribute Ember gives "[ Beast / Ember ]". No type gives "[ No picture ]" whatever
// the attribute.
QString kindLine(const CardFace& card) {
    if (card.type.isEmpty()) {
        return QStringLiteral("[ No picture ]");
    }
    if (card.attribute.isEmpty()) {
        return QStringLiteral("[ %1 ]").arg(card.type);
    }
    return QStringLiteral("[ %1 / %2 ]").arg(card.type, card.attribute);
}

void drawTextBox(QPainter& painter, const CardFace& card) {
    painter.setPen(QPen(QColor(0x3a2a10), 1));
    painter.setBrush(QColor(0xf3e7c4));
    painter.drawRoundedRect(kTextBox, 4, 4);
    // The kind band is a translucent dark strip in the gap between the art window and the text
    // box.
    const QRectF kindBand(12, 195, kArtWidth - 24, 16);
    painter.fillRect(kindBand, QColor(0, 0, 0, 90));
    painter.setPen(QColor(0xf3e7c4));
    painter.setFont(fontOfSize(10, true));
    painter.drawText(kindBand, Qt::AlignCenter, kindLine(card));

    painter.setPen(QColor(0x3a2a10));
    // Any kind but Magic counts as a monster, and an empty kind does not. A monster's text stops
    // 18 pixels above the box's bottom to leave room for its stats line.
    const bool monster = !card.type.isEmpty() && card.type != QLatin1String("Magic");
    const QRectF body = kTextBox.adjusted(5, 3, -5, monster ? -18 : -3);
    painter.setFont(fontOfSize(9, false));
    painter.drawText(body, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, card.description);
    if (monster) {
        const auto value = [](std::optional<qint64> v) {
            // A missing attack or defence prints as "?".
            return v ? QString::number(*v) : QStringLiteral("?");
        };
        painter.setFont(fontOfSize(11, true));
        painter.drawText(
            kTextBox.adjusted(5, 0, -5, -3), Qt::AlignRight | Qt::AlignBottom,
            QStringLiteral("ATK/%1  DEF/%2").arg(value(card.attack), value(card.defense)));
    }
}

}  // namespace

QImage drawCardFace(const CardFace& card) {
    // Format_RGB32 has no alpha, so the corners outside the frame's rounded rectangle keep the
    // dark fill.
    QImage image(kArtWidth, kArtHeight, QImage::Format_RGB32);
    image.fill(QColor(0x201810));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Palette palette = paletteFor(card.type);
    // Order matters, since each step paints over the last: the frame's gradient first, then the
    // bar, stars, emblem and text box on top.
    drawFrame(painter, palette);
    drawNameBar(painter, card.name);
    drawLevel(painter, card.level);
    drawEmblem(painter, card, palette);
    drawTextBox(painter, card);
    return image;
}

// Only the name is set. With an empty kind the card is grey, reads "[ No picture ]", shows no
// stats and wears its name's star.
QImage drawNamedCard(const QString& name) {
    CardFace card;
    card.name = name;
    return drawCardFace(card);
}

}  // namespace zarnok::carddb
