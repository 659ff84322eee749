// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/focus_frame_item.h"

#include <QPainter>
#include <QPen>

#include "engine/control.h"
#include "engine/key_focus.h"
#include "ui/control_scene.h"
#include "ui/z_values.h"

namespace zarnok {

namespace {

// In twips, so the ring keeps its share of the card at every window size.
constexpr qreal kGap = 45, kOuterPen = 75, kInnerPen = 35, kRound = 90;
const QColor kShadow(40, 20, 0, 220);
const QColor kGold(255, 226, 120);
const QColor kCarried(255, 250, 230);

// Each ring lies kGap twips outside the control's rectangle, so it surrounds the card without
// covering it.
void ring(QPainter& p, const QRectF& rect, const QPen& pen) {
    p.setPen(pen);
    p.drawRoundedRect(rect.adjusted(-kGap, -kGap, kGap, kGap), kRound, kRound);
}

}  // namespace

// follow runs once at construction, so the frame matches the current focus before any change
// signal comes.
FocusFrameItem::FocusFrameItem(KeyFocus& keys, const ControlScene& scene)
    : keys_(keys), scene_(scene) {
    setZValue(zvalue::kKeyFocus);
    setAcceptedMouseButtons(Qt::NoButton);
    connect(&keys, &KeyFocus::changed, this, &FocusFrameItem::follow);
    follow();
}

// Where the control shows in the scene, or nothing when it does not show.
QRectF FocusFrameItem::placeOf(const Control* control) const {
    // A null control, one with no item in this scene, or one that is not shown gives an empty
    // rect, and paint skips empty rects.
    const QGraphicsItem* item = control ? scene_.itemFor(control) : nullptr;
    if (!item || !control->isShown())
        return {};
    // The control's size is mapped from its own item to the scene, so the offsets of every
    // container above it are included.
    return item->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
}

void FocusFrameItem::follow() {
    // The stored connection is moved from the old control to the new one, so only the controls now
    // focused and carried trigger follow when they change.
    const auto watch = [this](QMetaObject::Connection& connection, const Control* control) {
        disconnect(connection);
        if (control)
            connection = connect(control, &Control::changed, this, &FocusFrameItem::follow);
    };
    watch(focusMoves_, keys_.focus());
    watch(carriedMoves_, keys_.carried());
    // Called before the rects change, because boundingRect is derived from them.
    prepareGeometryChange();
    focus_ = placeOf(keys_.focus());
    // A carried control that also has the focus gets only the gold ring.
    carried_ = keys_.carried() != keys_.focus() ? placeOf(keys_.carried()) : QRectF();
    update();
}

QRectF FocusFrameItem::boundingRect() const {
    // The reach is the gap plus the whole outer pen width, which is more than the 37.5 twips the
    // wide pen spreads outward. united ignores an empty rect, so one ring alone is covered.
    const qreal reach = kGap + kOuterPen;
    return focus_.united(carried_).adjusted(-reach, -reach, reach, reach);
}

void FocusFrameItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    // The carried ring is drawn before the focus ring, so the focus ring lies on top where they
    // overlap. Each ring is a wide shadow with the narrower colour over it.
    if (!carried_.isNull()) {
        ring(*painter, carried_, QPen(kShadow, kOuterPen));
        ring(*painter, carried_, QPen(kCarried, kInnerPen, Qt::DashLine));
    }
    if (!focus_.isNull()) {
        ring(*painter, focus_, QPen(kShadow, kOuterPen));
        ring(*painter, focus_, QPen(kGold, kInnerPen));
    }
}

}  // namespace zarnok
