// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's frame on the mat: a gold ring round the control the keys stand on, and a
// dashed one round the card they carry. It follows the model's KeyFocus and the controls' moves.
#pragma once

#include <QGraphicsObject>
#include <QMetaObject>

namespace zarnok {

class Control;
class ControlScene;
class KeyFocus;

class FocusFrameItem : public QGraphicsObject {
    Q_OBJECT
public:
    FocusFrameItem(KeyFocus& keys, const ControlScene& scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void follow();
    QRectF placeOf(const Control* control) const;

    KeyFocus& keys_;
    const ControlScene& scene_;
    QRectF focus_, carried_;
    QMetaObject::Connection focusMoves_, carriedMoves_;
};

}  // namespace zarnok
