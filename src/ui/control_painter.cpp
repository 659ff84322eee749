// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_painter.h"
#include "ui/palette.h"

#include <QPainter>
#include <QPainterPath>

#include "carddb/face_images.h"
#include "engine/control.h"
#include "ui/artwork.h"
#include "ui/control_style.h"

namespace zarnok {

namespace {

using Kind = Control::Kind;

// Draws three rounded outlines round the rectangle, outermost first, so the stronger inner rings
// lie on top. Each ring farther out is wider and fainter. Ring 3 sits 36 twips out with a 54-twip
// pen at alpha 60. Ring 1 sits 12 out with an 18-twip pen at alpha 180. The brush is cleared so
// the inside of the rectangle keeps whatever was painted there.
void paintGlow(QPainter& p, const QRectF& rect, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    for (int ring = 3; ring >= 1; --ring) {
        QColor c = colour;
        c.setAlpha(60 * (4 - ring));
        p.setPen(QPen(c, 18.0 * ring));
        p.drawRoundedRect(rect.adjusted(-12.0 * ring, -12.0 * ring, 12.0 * ring, 12.0 * ring), 90,
                          90);
    }
}

// Only a card face or either player's card back counts as a card. Empty slots and Kind::None do
// not, so they get no shadow.
bool isCard(const Picture& picture) {
    const Picture::Kind kind = picture.kind();
    return kind == Picture::Kind::Face || kind == Picture::Kind::BackP1 ||
           kind == Picture::Kind::BackP2;
}

// Drawn in layers: the shadow (for cards only), then the picture over it, then the drop glow over
// both.
void paintPictureBox(QPainter& p, const Control& c, const QRectF& rect, const PaintState& s) {
    if (isCard(c.picture())) {
        // A soft shadow lifts the card off the cloth.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 30, 0, 70));
        // The shadow is the card's own rounded shape moved 30 twips right and 40 down, so only its
        // lower right edge shows past the card.
        p.drawRoundedRect(rect.translated(30, 40), 70, 70);
    }
    paintPicture(p, rect, c.picture());
    // The glow is drawn even when the picture kind is None, so an empty box still shows that it
    // accepts the dragged card.
    if (s.dropHover)
        paintGlow(p, rect, QColor(255, 250, 200));
}

// Colours are chosen by precedence: disabled, then pressed, then hovered. A disabled button
// therefore never shows press or hover. Pressing swaps the gradient's ends so the face looks sunk,
// and it moves the caption down 10 twips with it.
void paintButton(QPainter& p, const Control& c, const QRectF& rect, const PaintState& s) {
    const ButtonFace face = buttonFace(c);
    const bool enabled = c.isEnabled();
    QColor top = face.top, bottom = face.bottom, text = face.text;
    if (!enabled) {
        top = QColor(170, 160, 150);
        bottom = QColor(130, 122, 114);
        text = QColor(225, 220, 214);
    } else if (s.pressed) {
        std::swap(top, bottom);
    } else if (s.hovered) {
        top = top.lighter(120);
        bottom = bottom.lighter(120);
    }
    // The corner radius follows the full height, so buttons of every size keep the same shape; a
    // 400-twip button gets 140.
    const qreal radius = rect.height() * 0.35;
    // The 8-twip inset is wider than half of the 14-twip outline, so the outline stays inside the
    // rect.
    const QRectF body = rect.adjusted(8, 8, -8, -8);
    p.setPen(Qt::NoPen);
    // The shadow uses the body's shape moved down by 6% of the height, and it is fainter for a
    // disabled button.
    p.setBrush(QColor(40, 20, 0, enabled ? 90 : 40));
    p.drawRoundedRect(body.translated(0, rect.height() * 0.06), radius, radius);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.setBrush(shade);
    p.setPen(QPen(enabled ? QColor(255, 224, 140, 200) : QColor(200, 195, 190), 14));
    p.drawRoundedRect(body, radius, radius);
    // The dotted focus ring sits 30 twips inside the body and is only drawn on an enabled button.
    if (s.focused && enabled) {
        p.setPen(QPen(QColor(255, 250, 210), 10, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body.adjusted(30, 30, -30, -30), radius * 0.7, radius * 0.7);
    }
    QFont font(QStringLiteral("sans"));
    // The caption is 52% of the height, capped at 260: a 400-twip button gets 208, a 600-twip one
    // gets 260.
    font.setPixelSize(static_cast<int>(std::min(rect.height() * 0.52, 260.0)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(text);
    p.drawText(body.translated(0, s.pressed ? 10 : 0), Qt::AlignCenter, c.caption());
}

// Draws a pill with corner radius of half the height, a radio circle centred half a height from
// the left edge, and a red dot at 55% of that circle's radius when the option is selected. The
// caption starts 0.95 heights in, past the circle's right edge at 0.8 heights plus its outline.
void paintOption(QPainter& p, const Control& c, const QRectF& rect, const PaintState& s) {
    p.setPen(QPen(palette::seeThrough(palette::kFrame, 160), 10));
    // The hover highlight only shows on an enabled option.
    p.setBrush(s.hovered && c.isEnabled() ? QColor(255, 236, 180, 220)
                                          : QColor(255, 230, 160, 170));
    p.drawRoundedRect(rect.adjusted(5, 5, -5, -5), rect.height() / 2, rect.height() / 2);
    const qreal r = rect.height() * 0.3;
    const QPointF dot(rect.left() + rect.height() * 0.5, rect.center().y());
    p.setBrush(Qt::white);
    p.setPen(QPen(palette::kFrame, 14));
    p.drawEllipse(dot, r, r);
    if (c.isSelected()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 20));
        p.drawEllipse(dot, r * 0.55, r * 0.55);
    }
    QFont font(QStringLiteral("sans"));
    font.setPixelSize(static_cast<int>(rect.height() * 0.54));
    font.setBold(true);
    p.setFont(font);
    p.setPen(c.isEnabled() ? QColor(120, 20, 10) : QColor(150, 140, 130));
    p.drawText(rect.adjusted(rect.height() * 0.95, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               c.caption());
}

// Layers an optional plate, a clip to the label, an optional lighter prefix, and then the caption
// fitted into whatever room the prefix leaves.
void paintLabel(QPainter& p, const Control& c, const QRectF& rect) {
    const TextStyle style = textStyle(c);
    if (style.plate) {
        p.setPen(QPen(QColor(120, 70, 5, 120), 12));
        p.setBrush(QColor(255, 246, 220, 150));
        p.drawRoundedRect(rect, 80, 80);
    }
    // Text that cannot fit even in the smallest font ends at the label's edge.
    p.setClipRect(rect, Qt::IntersectClip);
    // On a plate, the text keeps 80 twips from the sides and 50 from the top and bottom, clear of
    // the plate's rounded corners.
    QRectF inner = style.plate ? rect.adjusted(80, 50, -80, -50) : rect;
    if (!style.prefix.isEmpty()) {
        QColor faint = style.colour;
        faint.setAlpha(150);
        QFont small = style.font();
        // The prefix is drawn at 60% of the style's size; for the life points, 320 gives 192.
        small.setPixelSize(style.pixelSize * 6 / 10);
        p.setFont(small);
        p.setPen(faint);
        QRectF used;
        // drawText reports the rectangle the prefix took up. The caption's area then starts that
        // many twips further right, so the caption follows the prefix instead of overlapping it.
        p.drawText(inner, style.flags(), style.prefix, &used);
        inner.adjust(used.width(), 0, 0, 0);
    }
    // Both the font and the text are fitted to the narrowed area, so the prefix's width counts
    // against the caption's room.
    p.setFont(style.fittedFont(inner, c.caption()));
    p.setPen(style.colour);
    p.drawText(inner, style.flags(), style.fittedText(inner, c.caption()));
}

// The box's top is pushed down by half the caption height plus 20. With a caption that puts the
// box's edge 120 twips below rect.top, inside the 200-twip caption tab, so the tab straddles the
// border. Without a caption the box is inset 20 on every side.
void paintFrame(QPainter& p, const Control& c, const QRectF& rect) {
    const TextStyle style = textStyle(c);
    QFont font = style.font();
    // The style supplies only the family and weight here; the size is always 150 twips.
    font.setPixelSize(150);
    p.setFont(font);
    const qreal captionHeight = c.caption().isEmpty() ? 0 : 200;
    const QRectF box = rect.adjusted(20, captionHeight / 2 + 20, -20, -20);
    // Only the control named FrmComHand gets a near-opaque fill; other frames are filled at alpha
    // 50.
    const bool opaque = c.name() == QLatin1String("FrmComHand");
    p.setBrush(opaque ? QColor(200, 140, 30, 235) : QColor(255, 240, 200, 50));
    p.setPen(QPen(palette::seeThrough(palette::kFrame, 200), 16));
    p.drawRoundedRect(box, 80, 80);
    if (captionHeight > 0) {
        const QFontMetricsF metrics(font);
        // The tab starts 120 twips in from the box's left edge and is the caption's advance plus
        // 120 wide, which leaves 60 twips either side of the centred text.
        const QRectF label(box.left() + 120, rect.top(),
                           metrics.horizontalAdvance(c.caption()) + 120, captionHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::kGold);
        p.drawRoundedRect(label, 60, 60);
        p.setPen(palette::kInk);
        p.drawText(label, Qt::AlignCenter, c.caption());
    }
}

// The artwork is chosen by control name. An image with any other name draws nothing here.
void paintImage(QPainter& p, const Control& c, const QRectF& rect) {
    const QString& name = c.name();
    if (name == QLatin1String("ImgGreetPick"))
        artwork::paintPortrait(p, rect, c.index());
    else if (name == QLatin1String("ImgGreeting"))
        artwork::paintGreeting(p, rect);
    else if (name == QLatin1String("ImgMusicOn") || name == QLatin1String("ImgMusicOff"))
        artwork::paintMusicIcon(p, rect, name == QLatin1String("ImgMusicOn"));
}

// A control whose name starts with "Shape" is a filled circle in its fill colour. Any other shape
// is a double rounded outline: a wide light one 15 twips in, and a darker, narrower one 40 twips
// in.
void paintShape(QPainter& p, const Control& c, const QRectF& rect) {
    if (c.name().startsWith(QLatin1String("Shape"))) {
        // The marks of the selection panels: filled circles in their fill colour.
        p.setPen(QPen(QColor(80, 40, 0), 20));
        p.setBrush(artwork::gameColour(c.fill()));
        p.drawEllipse(rect.adjusted(10, 10, -10, -10));
        return;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 250, 225, 220), 30));
    p.drawRoundedRect(rect.adjusted(15, 15, -15, -15), 110, 110);
    p.setPen(QPen(QColor(150, 40, 10, 200), 12));
    p.drawRoundedRect(rect.adjusted(40, 40, -40, -40), 90, 90);
}

}  // namespace

// Each kind returns straight from its case. A face looks up its image through carddb and also
// passes the card's name along to the artwork.
void paintPicture(QPainter& p, const QRectF& rect, const Picture& picture) {
    switch (picture.kind()) {
        case Picture::Kind::None:
            return;
        case Picture::Kind::EmptyMonster:
            artwork::paintEmptyMonsterSlot(p, rect);
            return;
        case Picture::Kind::EmptyMagic:
            artwork::paintEmptyMagicSlot(p, rect);
            return;
        case Picture::Kind::BackP1:
            artwork::paintCardBack(p, rect, artwork::Side::P1);
            return;
        case Picture::Kind::BackP2:
            artwork::paintCardBack(p, rect, artwork::Side::P2);
            return;
        case Picture::Kind::Face:
            // The card name is handed over alongside the looked-up face image.
            artwork::paintCardFace(p, rect, carddb::faceImage(picture), picture.cardName());
            return;
    }
}

// The render hints are set on every call, so each control is drawn antialiased whatever hints the
// painter arrives with.
void paintControl(QPainter& p, const Control& control, const QRectF& rect,
                  const PaintState& state) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                     QPainter::TextAntialiasing);
    // Only picture boxes, buttons and options read the paint state. Panels are painted directly
    // from their fill colour, and kinds with no case paint nothing here.
    switch (control.kind()) {
        case Kind::PictureBox:
            paintPictureBox(p, control, rect, state);
            break;
        case Kind::Button:
            paintButton(p, control, rect, state);
            break;
        case Kind::Option:
            paintOption(p, control, rect, state);
            break;
        case Kind::Label:
            paintLabel(p, control, rect);
            break;
        case Kind::Panel:
            artwork::paintPanel(p, rect, artwork::gameColour(control.fill()));
            break;
        case Kind::Frame:
            paintFrame(p, control, rect);
            break;
        case Kind::Image:
            paintImage(p, control, rect);
            break;
        case Kind::Shape:
            paintShape(p, control, rect);
            break;
        default:
            break;
    }
}

}  // namespace zarnok
