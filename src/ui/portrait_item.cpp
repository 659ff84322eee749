// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/portrait_item.h"

#include <QPainter>

#include "duel/duel_setup.h"
#include "engine/control.h"

namespace zarnok {

PortraitItem::PortraitItem(Control& control, const Control& nameBox, Scheduler& scheduler,
                           QGraphicsItem* parent)
    : ControlItem(control, scheduler, parent), nameBox_(nameBox) {
    // The name box's changes repaint this portrait, so the chosen mark follows typing even though
    // the portrait's own control does not change.
    connect(&nameBox, &Control::changed, this, [this] { update(); });
}

bool PortraitItem::isChosen() const {
    // Chosen when the name at this control's index equals the name box text exactly; a difference
    // in case or spacing leaves no portrait chosen.
    return characterNames().value(control().index()) == nameBox_.text();
}

// A golden frame round the picture, a shade outside it, and a mark in its corner.
void PortraitItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                         QWidget* widget) {
    // The picture is painted first so the frame and badge lie over it.
    ControlItem::paint(painter, option, widget);
    if (!isChosen())
        return;
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(0, 0, control().width(), control().height());
    p.setBrush(Qt::NoBrush);
    // Two strokes on one outline: a pale 70-wide pen, then a red 30-wide pen over it, leaving pale
    // edges of (70 - 30) / 2 = 20 on each side of the red.
    p.setPen(QPen(QColor(255, 250, 210), 70));
    // Grown by 20 each way so the frame stands outside the picture.
    p.drawRoundedRect(rect.adjusted(-20, -20, 20, 20), 40, 40);
    p.setPen(QPen(QColor(200, 30, 20), 30));
    p.drawRoundedRect(rect.adjusted(-20, -20, 20, 20), 40, 40);
    // A 260 square badge, 40 in from the top edge and from the right edge (right - 300 + 260).
    const QRectF badge(rect.right() - 300, rect.top() + 40, 260, 260);
    p.setPen(QPen(QColor(255, 250, 210), 20));
    p.setBrush(QColor(200, 30, 20));
    p.drawEllipse(badge);
    p.setPen(QPen(Qt::white, 36, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({badge.center() + QPointF(-70, 0), badge.center() + QPointF(-15, 55),
                              badge.center() + QPointF(75, -55)}));
    p.restore();
}

}  // namespace zarnok
