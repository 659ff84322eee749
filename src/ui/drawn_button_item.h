// SPDX-License-Identifier: GPL-3.0-or-later

// A button drawn on a game window like the game's own buttons, but part of the program, not of
// the game, so the window's model never sees it: the mat's "Menu", the battle window's "Battle!"
// in the look at the last battle.
#pragma once

#include <QGraphicsObject>
#include <QRect>

#include "engine/control.h"

namespace zarnok {

class DrawnButtonItem : public QGraphicsObject {
    Q_OBJECT
public:
    // `twips`: where it stands in its scene. `face` names the look (see control_style).
    DrawnButtonItem(const QString& face, const QString& caption, const QRect& twips);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    // The button was clicked; its top left corner in the scene, in twips.
    void clicked(const QPointF& corner);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    Control face_;  // only its caption and look: what the painter of buttons draws
    QSizeF size_;
    bool hovered_ = false, pressed_ = false;
};

}  // namespace zarnok
