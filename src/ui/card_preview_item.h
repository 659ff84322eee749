// SPDX-License-Identifier: GPL-3.0-or-later

// The large picture of the card under the mouse, in the free place of the mat's right column
// under the card's description: always the card the description names.
#pragma once

#include <QGraphicsObject>
#include <QRectF>

namespace zarnok {

class GameMat;

class CardPreviewItem : public QGraphicsObject {
    Q_OBJECT
public:
    // Where it lies on the mat, in twips: a card's shape (1095:1575) centred in the column.
    static constexpr QRectF kTwips{11085, 1350, 2670, 3840};

    explicit CardPreviewItem(const GameMat& mat, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return kTwips; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const GameMat& mat_;
};

}  // namespace zarnok
