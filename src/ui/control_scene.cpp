// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_scene.h"

#include "duel/game_mat.h"
#include "ui/artwork.h"
#include "ui/card_preview_item.h"
#include "ui/control_item.h"
#include "ui/list_item.h"
#include "ui/movie_item.h"
#include "ui/portrait_item.h"
#include "ui/text_box_item.h"
#include "ui/z_values.h"

namespace zarnok {

namespace {

using Kind = Control::Kind;

// Qt compares z values among siblings, so this orders a control only against the other items under
// the same container item. Any kind not listed gets kWindowed.
qreal stackingOf(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Shape:
        case Kind::Image:
            return zvalue::kLight;
        case Kind::Button:
        case Kind::Option:
            return zvalue::kButton;
        case Kind::Frame:
            return zvalue::kFrame;
        case Kind::Movie:
            return zvalue::kMovie;
        case Kind::Panel:
            return zvalue::kPanel;
        default:
            return zvalue::kWindowed;
    }
}

// The rectangle is in twips, in the coordinates of the control's container.
QRectF rectOf(const Control* control) {
    return QRectF(control->left(), control->top(), control->width(), control->height());
}

// The lane behind a row of five slots, with a margin around them.
QRectF laneOf(const Row5& row) {
    // The rectangle spanned by the row's first and last slot covers the whole row. The margin is
    // 120 twips at the sides and 90 above and below.
    return rectOf(row[0]).united(rectOf(row[4])).adjusted(-120, -90, 120, 90);
}

// Collects everything the mat's backdrop paints: a lane behind each of the five rows and behind
// each single zone and the card preview, a caption box under each zone, and the divider's height.
artwork::MatDecor matDecor(const GameMat& m) {
    artwork::MatDecor decor;
    for (const Row5* row : {&m.P2PicMagicZone, &m.P2PicMonsterZone, &m.P1PicMonsterZone,
                            &m.P1PicMagicZone, &m.P1PicCard}) {
        decor.lanes.append(laneOf(*row));
    }
    const std::pair<const Control*, const char*> zones[] = {
        {m.P2PicDeckZone, "Deck"},   {m.P2PicGraveyard, "Graveyard"}, {m.P2PicFusionZone, "Fusion"},
        {m.P2PicFieldZone, "Field"}, {m.P1PicGraveyard, "Graveyard"}, {m.P1PicDeckZone, "Deck"},
    };
    for (const auto& [zone, caption] : zones) {
        const QRectF place = rectOf(zone);
        decor.lanes.append(place.adjusted(-60, -60, 60, 60));
        // Each caption box starts 70 twips below its zone, is 220 tall, and reaches 200 twips past
        // the zone on either side, so a word wider than the zone still fits.
        decor.captions.append(
            {QRectF(place.left() - 200, place.bottom() + 70, place.width() + 400, 220),
             QLatin1String(caption)});
    }
    decor.lanes.append(CardPreviewItem::kTwips.adjusted(-60, -60, 60, 60));
    // The divider lies halfway between the bottom of P2OptAttack[0] and the top of P1CmdAttack[0].
    decor.divider = (rectOf(m.P2OptAttack[0]).bottom() + rectOf(m.P1CmdAttack[0]).top()) / 2;
    return decor;
}

}  // namespace

// The scene rect is the window's size in twips. The window is built first so its item is the root
// the other controls hang from. decorate runs last because it needs the window's item.
ControlScene::ControlScene(const GameMat& mat, Control& window, Scheduler& scheduler,
                           QObject* parent)
    : QGraphicsScene(parent), mat_(mat), window_(window) {
    setSceneRect(0, 0, window.width(), window.height());
    build(window, scheduler);
    for (Control* control : mat.windowControls(&window)) {
        build(*control, scheduler);
    }
    decorate(mat);
}

// Builds are memoised in items_. A container that was already built as some child's parent is
// returned as it is, and a control is never given a second item. Menu items and timers get no item
// and return nullptr.
QGraphicsItem* ControlScene::build(Control& control, Scheduler& scheduler) {
    if (QGraphicsItem* built = items_.value(&control))
        return built;
    if (control.kind() == Kind::MenuItem || control.kind() == Kind::Timer)
        return nullptr;
    QGraphicsItem* parent = nullptr;
    // The window's own container is never followed, so the window's item stays the root of this
    // scene.
    if (&control != &window_ && control.container())
        parent = build(*control.container(), scheduler);
    QGraphicsItem* item = nullptr;
    switch (control.kind()) {
        case Kind::List:
            item = new ListItem(control, scheduler, parent);
            break;
        case Kind::TextBox:
            item = new TextBoxItem(control, scheduler, parent);
            break;
        case Kind::Movie:
            item = new MovieItem(control, scheduler, parent);
            break;
        case Kind::Image:
            // The portrait picker gets its own item, which is also given the duelist-name text
            // box.
            item = control.name() == QLatin1String("ImgGreetPick")
                       ? new PortraitItem(control, *mat_.TxtDuelistName, scheduler, parent)
                       : new ControlItem(control, scheduler, parent);
            break;
        default:
            item = new ControlItem(control, scheduler, parent);
            break;
    }
    if (&control == &window_) {
        // The window's own item is the background; its position is the window's business.
        item->setPos(0, 0);
        item->setZValue(0);
    } else {
        item->setZValue(stackingOf(control.kind()));
    }
    // Nothing shows past the edges of its panel, frame or window: the battle window keeps its
    // spare controls outside its visible area, and a window wider than the scene shows that area.
    if (control.kind() == Kind::Panel || control.kind() == Kind::Frame || &control == &window_)
        item->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    // Picture boxes and images are cached at device resolution, so their artwork is repainted only
    // on update or when the view's scale changes.
    if (control.kind() == Kind::PictureBox || control.kind() == Kind::Image)
        item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // Items made with a parent join the scene through that parent; only the root items are added
    // directly.
    if (!parent)
        addItem(item);
    items_.insert(&control, item);
    return item;
}

// Picks the backdrop by which window this scene shows. The mat's decor is computed once here and
// captured by value into the painter. The battle window gets the gap between the two battle cards.
// Every other window gets the dialog background.
void ControlScene::decorate(const GameMat& mat) {
    auto* background = static_cast<ControlItem*>(items_.value(&window_));
    background->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    if (&window_ == mat.Game_Mat) {
        background->setBackdrop([decor = matDecor(mat)](QPainter& p, const QRectF& rect) {
            artwork::paintMat(p, rect, decor);
        });
    } else if (&window_ == mat.frmBattle.window) {
        const QRectF left = rectOf(mat.frmBattle.P1BattleCard);
        const QRectF right = rectOf(mat.frmBattle.P2BattleCard);
        // The gap runs from the left card's right edge to the right card's left edge, at the left
        // card's top and height. With edges at 3000 and 5000, it is 2000 twips wide.
        const QRectF versus(left.right(), left.top(), right.left() - left.right(), left.height());
        background->setBackdrop([versus](QPainter& p, const QRectF& rect) {
            artwork::paintBattleBackground(p, rect, versus);
        });
    } else {
        background->setBackdrop(artwork::paintDialogBackground);
    }
}

}  // namespace zarnok
