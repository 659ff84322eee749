// SPDX-License-Identifier: GPL-3.0-or-later

// The battle log: a list whose lines wrap. A new line always comes into full view; the game's
// selected line is brought into view too; the wheel and the scroll bar beside the lines take
// the player back through the log.
#pragma once

#include <QList>
#include <optional>

#include "ui/control_item.h"

namespace zarnok {

class ListItem : public ControlItem {
    Q_OBJECT
public:
    ListItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int firstVisibleLine() const { return first_; }
    // The lines from the first visible one that the list shows whole.
    int wholeLinesShown() const;
    // The scroll bar's track and thumb, in the item's twips; an empty thumb when all lines fit.
    QRectF scrollTrack() const;
    QRectF scrollThumb() const;

protected:
    void follow() override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF textArea() const;
    void measureNewLines();
    qreal lineHeight(int line) const;
    qreal heightBefore(int line) const;
    // The first line to draw so that `line` ends inside the list.
    int firstShowing(int line) const;
    int lastFirstLine() const;  // the first line when the list is scrolled to its end
    void scrollTo(int first);
    void paintScrollBar(QPainter& p) const;

    QList<qreal> heights_;  // each line's height, measured as the lines change
    int first_ = 0;
    std::optional<qreal> dragFrom_;  // where a drag of the thumb started, in twips
    int dragFirst_ = 0;
};

}  // namespace zarnok
