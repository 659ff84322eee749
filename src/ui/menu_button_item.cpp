// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_button_item.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "ui/control_painter.h"
#include "ui/z_values.h"

namespace zarnok {

MenuButtonItem::MenuButtonItem() : face_(Control::Kind::Button, QStringLiteral("CmdGameMenu")) {
    face_.setCaption(QStringLiteral("Menu"));
    setPos(kTwips.topLeft());
    setZValue(zvalue::kButton);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Statistics, battle speed, help, full screen (F10)"));
}

QRectF MenuButtonItem::boundingRect() const {
    return QRectF(QPointF(0, 0), QSizeF(kTwips.size()));
}

void MenuButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    paintControl(*painter, face_, boundingRect(), {hovered_, pressed_, false, false});
}

void MenuButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    pressed_ = true;
    update();
    event->accept();
}

void MenuButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    const bool inside = boundingRect().contains(event->pos());
    pressed_ = false;
    update();
    if (inside)
        emit clicked(mapToScene(boundingRect().topLeft()));
}

void MenuButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = true;
    update();
}

void MenuButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = false;
    update();
}

}  // namespace zarnok
