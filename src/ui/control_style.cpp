// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_style.h"
#include "ui/palette.h"

#include <QFontMetricsF>
#include <QHash>

#include "engine/control.h"

namespace zarnok {

namespace {

// The light text colour, used for the battle window's card names and attack values and for the
// default button caption.
const QColor kLight(255, 240, 205);
// A name that has to be cut keeps this share of its font's size, in percent.
constexpr int kSmallestElided = 80;
const QColor kWhite(255, 255, 255);

// Fills in only the four fields every entry sets; prefix, plate and elide keep their defaults.
TextStyle style(int size, bool bold, QColor colour, Qt::Alignment align) {
    TextStyle s;
    s.pixelSize = size;
    s.bold = bold;
    s.colour = colour;
    s.align = align;
    return s;
}

// The table is built once, on the first call, through a static local. The lambda runs at once, so
// capturing the local alignments by reference is only needed during that build.
const QHash<QString, TextStyle>& styles() {
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment wrapTop = Qt::AlignLeft | Qt::AlignTop;
    static const QHash<QString, TextStyle> table = [&] {
        QHash<QString, TextStyle> t;
        // Both players' controls share one style by copy, so the two sides always look alike.
        TextStyle lifePoints = style(320, true, QColor(150, 24, 8), left);
        lifePoints.prefix = QStringLiteral("LP ");
        t.insert(QStringLiteral("P1LabLifePts"), lifePoints);
        t.insert(QStringLiteral("P2LabLifePts"), lifePoints);
        TextStyle score = style(170, true, palette::kInk, left);
        score.prefix = QStringLiteral("Wins: ");
        t.insert(QStringLiteral("LabP1Score"), score);
        t.insert(QStringLiteral("LabP2Score"), score);
        TextStyle name = style(190, true, palette::kInk, left);
        name.elide = true;
        t.insert(QStringLiteral("LabP1Name"), name);
        t.insert(QStringLiteral("LabP2Name"), name);
        TextStyle description = style(165, false, QColor(50, 26, 2), wrapTop);
        description.plate = true;
        t.insert(QStringLiteral("LabCardDesc"), description);
        TextStyle battleName = style(180, true, QColor(255, 214, 110), centre);
        battleName.elide = true;
        t.insert(QStringLiteral("LabP1BattleName"), battleName);
        t.insert(QStringLiteral("LabP2BattleName"), battleName);
        t.insert(QStringLiteral("LblP1BattleCardName"),
                 style(140, false, kLight, Qt::AlignHCenter | Qt::AlignTop));
        t.insert(QStringLiteral("LblP2BattleCardName"),
                 style(140, false, kLight, Qt::AlignHCenter | Qt::AlignTop));
        t.insert(QStringLiteral("LblP1LifePoints"), style(220, true, kWhite, centre));
        t.insert(QStringLiteral("LblP2LifePoints"), style(220, true, kWhite, centre));
        t.insert(QStringLiteral("LblP1LP"), style(160, false, kWhite, centre));
        t.insert(QStringLiteral("LblP2LP"), style(160, false, kWhite, centre));
        t.insert(QStringLiteral("LblP1NewLifePoints"),
                 style(200, true, QColor(255, 40, 30), centre));
        t.insert(QStringLiteral("LblP2NewLifePoints"),
                 style(200, true, QColor(255, 40, 30), centre));
        t.insert(QStringLiteral("LblP1AttackValue"), style(160, false, kLight, centre));
        t.insert(QStringLiteral("LblP2AttackValue"), style(160, false, kLight, centre));
        t.insert(QStringLiteral("LabMessage1"), style(260, true, QColor(90, 20, 6), wrapTop));
        t.insert(QStringLiteral("LabMessage2"), style(190, false, QColor(60, 32, 4), wrapTop));
        t.insert(QStringLiteral("LabStatistics"), style(150, false, QColor(60, 32, 4), wrapTop));
        t.insert(QStringLiteral("LabCasketText"), style(160, false, QColor(60, 32, 4), wrapTop));
        t.insert(QStringLiteral("LabFangText1"), style(150, false, QColor(60, 32, 4), wrapTop));
        t.insert(QStringLiteral("LabFangText2"), style(150, false, QColor(60, 32, 4), wrapTop));
        return t;
    }();
    return table;
}

}  // namespace

// The pixel size is in twips, the scene's unit, so text scales with the view like the rest of the
// window.
QFont TextStyle::font() const {
    QFont f(QStringLiteral("sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The search steps down from pixelSize by 5% of it, at least 1, while the size stays above the
// floor. The floor is 80% when eliding and half otherwise. It returns the first size that fits, or
// else the last one tried, which may still overflow. Example: an eliding 190 tries 190, 181, 172,
// 163 and 154, then stops.
QFont TextStyle::fittedFont(const QRectF& rect, const QString& text) const {
    // A little room to spare: the scaled painter lays text out a shade wider than the metrics.
    const QSizeF room = rect.size() * 0.97;
    QFont f = font();
    const int smallest = elide ? pixelSize * kSmallestElided / 100 : pixelSize / 2;
    // A size equal to the floor is never tried: a non-eliding 165 goes no lower than 85, since 77
    // is not above 82.
    for (int size = pixelSize; size > smallest; size -= std::max(1, pixelSize / 20)) {
        f.setPixelSize(size);
        const QSizeF needed =
            QFontMetricsF(f).boundingRect(QRectF(QPointF(), room), flags(), text).size();
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    return f;
}

// Text in a non-eliding style comes back whole even if it overflows, and the label's clip cuts it.
// An eliding style fits the font again and cuts at the same 97% width the fitting used.
QString TextStyle::fittedText(const QRectF& rect, const QString& text) const {
    if (!elide)
        return text;
    return QFontMetricsF(fittedFont(rect, text))
        .elidedText(text, Qt::ElideRight, rect.width() * 0.97);
}

// A name missing from the table gets 160-twip bold ink text, aligned left and centred vertically.
TextStyle textStyle(const Control& control) {
    return styles().value(control.name(),
                          style(160, true, palette::kInk, Qt::AlignLeft | Qt::AlignVCenter));
}

// Looks are picked by name. Command1 is green only inside PicEnterName, and the container is
// checked for null before its name is read. Every other button is brown with light text.
ButtonFace buttonFace(const Control& control) {
    const QString& name = control.name();
    if (name == QLatin1String("P1CmdAttack"))
        return {QColor(214, 60, 40), QColor(140, 20, 12), kWhite};
    if (name == QLatin1String("P1CmdInitiate"))
        return {QColor(120, 70, 190), QColor(64, 30, 120), kWhite};
    if (name == QLatin1String("P1CmdDeal"))
        return {QColor(150, 30, 24), QColor(80, 10, 8), QColor(255, 222, 120)};
    if (name == QLatin1String("Command1") && control.container() &&
        control.container()->name() == QLatin1String("PicEnterName"))
        return {QColor(60, 150, 70), QColor(24, 90, 34), kWhite};
    return {QColor(150, 96, 40), QColor(96, 56, 18), kLight};
}

}  // namespace zarnok
