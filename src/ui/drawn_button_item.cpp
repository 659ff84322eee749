// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawn_button_item.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "ui/control_painter.h"
#include "ui/z_values.h"

namespace zarnok {

// face_ is a Button control carrying the given name, so paintControl and buttonFace give it the
// same look as the game's button of that name. Only the rectangle's size is kept; its corner
// becomes the item's position.
DrawnButtonItem::DrawnButtonItem(const QString& face, const QString& caption, const QRect& twips)
    : face_(Control::Kind::Button, face), size_(twips.size()) {
    face_.setCaption(caption);
    setPos(twips.topLeft());
    setZValue(zvalue::kButton);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
}

QRectF DrawnButtonItem::boundingRect() const {
    return QRectF(QPointF(0, 0), size_);
}

void DrawnButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // Focus and drop glow are always off; only hover and press change the look.
    paintControl(*painter, face_, boundingRect(), {hovered_, pressed_, false, false});
}

void DrawnButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    pressed_ = true;
    update();
    // Accepting the press makes this item the mouse grabber, so the release reaches it even when
    // the pointer has moved away.
    event->accept();
}

void DrawnButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // The press is cleared either way, but the button only counts as clicked if the pointer is
    // released inside it.
    const bool inside = boundingRect().contains(event->pos());
    pressed_ = false;
    update();
    if (inside)
        emit clicked(mapToScene(boundingRect().topLeft()));
}

void DrawnButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = true;
    update();
}

void DrawnButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = false;
    update();
}

}  // namespace zarnok
