// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/card_preview_item.h"

#include <QPainter>

#include "duel/game_mat.h"
#include "player/hover.h"
#include "ui/control_painter.h"
#include "ui/z_values.h"

namespace zarnok {

CardPreviewItem::CardPreviewItem(const GameMat& mat, QGraphicsItem* parent)
    : QGraphicsObject(parent), mat_(mat) {
    setZValue(zvalue::kLight);
    setAcceptedMouseButtons(Qt::NoButton);
    connect(mat.LabCardDesc, &Control::changed, this, [this] { update(); });
    // A card turned face up under the mouse keeps its description and changes its picture.
    for (Control* zone : describedZones(mat)) {
        connect(zone, &Control::changed, this, [this, zone] {
            if (mat_.HoveredZone == zone)
                update();
        });
    }
}

// Only cards show: a face-down card shows its back, an empty slot nothing.
void CardPreviewItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!mat_.HoveredZone)
        return;
    const Picture& picture = mat_.HoveredZone->picture();
    const Picture::Kind kind = picture.kind();
    if (kind != Picture::Kind::Face && kind != Picture::Kind::BackP1 &&
        kind != Picture::Kind::BackP2)
        return;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintPicture(*painter, kTwips, picture);
    painter->restore();
}

}  // namespace zarnok
