// SPDX-License-Identifier: GPL-3.0-or-later

// The battle log: a list whose lines wrap, that scrolls with the wheel and always brings the
// selected line into view, as the game selects each line it adds.
#pragma once

#include "ui/control_item.h"

namespace zarnok {

class ListItem : public ControlItem {
    Q_OBJECT
public:
    ListItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int firstVisibleLine() const { return first_; }

protected:
    void follow() override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    QRectF textArea() const;
    qreal lineHeight(int line) const;
    // The first line to draw so that `line` ends inside the list.
    int firstShowing(int line) const;

    int first_ = 0;
};

}  // namespace zarnok
