// SPDX-License-Identifier: GPL-3.0-or-later

// The small "Menu" button in the free corner under the duelist's score: drawn like the mat's
// other buttons, but part of the program, not of the game, so the mat's model never sees it.
#pragma once

#include <QGraphicsObject>
#include <QRect>

#include "engine/control.h"

namespace zarnok {

class MenuButtonItem : public QGraphicsObject {
    Q_OBJECT
public:
    // Where it stands on the mat, in twips: left of the hand, under the human's wins.
    static constexpr QRect kTwips{240, 9420, 1080, 375};

    MenuButtonItem();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    // The button was clicked; the menu opens under this point of the scene, in twips.
    void clicked(const QPointF& below);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    Control face_;  // only its caption and look: what the painter of buttons draws
    bool hovered_ = false, pressed_ = false;
};

}  // namespace zarnok
