// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/hover.h"

#include <algorithm>

#include "duel/game_mat.h"

namespace zarnok {

namespace {

// The frame is a card slot grown by this much on every side.
constexpr int kBorderMargin = 120;

// Monster zones are found by pointer in both players' rows; in Zone_MouseMove only these zones get
// the drag pointer, so the graveyards and magic zones keep theirs.
bool isMonsterZone(const GameMat& mat, const Control* zone) {
    const auto in = [zone](const Row5& row) {
        return std::find(row.begin(), row.end(), zone) != row.end();
    };
    return in(mat.P1PicMonsterZone) || in(mat.P2PicMonsterZone);
}

// HoveredZone is recorded so that the changed-signal handler in installHover can refresh the
// caption later for this zone only.
void describe(GameMat& mat, Control* zone) {
    mat.LabCardDesc->setCaption(zone->tooltip());
    mat.HoveredZone = zone;
}

void HandCard_MouseMove(GameMat& mat, Control* slot) {
    describe(mat, slot);
    // An empty hand slot keeps the default pointer, even when its drag mode is Auto.
    const bool draggable = GameMat::hasPicture(slot) && slot->drag() == DragMode::Auto;
    slot->setPointer(draggable ? Pointer::Drag : Pointer::Default);
}

void Zone_MouseMove(GameMat& mat, Control* zone) {
    // The frame's corner sits kBorderMargin above and left of the zone: a zone at top 1000 puts
    // the frame's top at 880.
    mat.ShpCardBorder->setTop(zone->top() - kBorderMargin);
    mat.ShpCardBorder->setLeft(zone->left() - kBorderMargin);
    describe(mat, zone);
    if (isMonsterZone(mat, zone)) {
        // An empty monster slot still has a picture (the row's empty picture), so it is ruled out
        // by comparing pictures, not by hasPicture.
        const bool draggable =
            zone->picture() != mat.PicMonsterRowEmpty->picture() && zone->drag() == DragMode::Auto;
        zone->setPointer(draggable ? Pointer::Drag : Pointer::Default);
    }
}

}  // namespace

// The list holds 2 graveyards and then five rows of 5, so 27 zones in all.
QList<Control*> describedZones(const GameMat& mat) {
    QList<Control*> zones{mat.P1PicGraveyard, mat.P2PicGraveyard};
    for (const Row5* row : {&mat.P1PicCard, &mat.P1PicMonsterZone, &mat.P2PicMonsterZone,
                            &mat.P1PicMagicZone, &mat.P2PicMagicZone}) {
        zones.append(QList<Control*>(row->begin(), row->end()));
    }
    return zones;
}

void installHover(GameMat& mat) {
    for (Control* zone : describedZones(mat)) {
        // The hand cards are told apart from the other zones by the name they share.
        const bool hand = zone->name() == QLatin1String("P1PicCard");
        zone->onMouseMove = [&mat, zone, hand] {
            hand ? HandCard_MouseMove(mat, zone) : Zone_MouseMove(mat, zone);
        };
        // LabCardDesc is the context object, so Qt drops the connection if that label is
        // destroyed.
        QObject::connect(zone, &Control::changed, mat.LabCardDesc, [&mat, zone] {
            if (mat.HoveredZone == zone)
                mat.LabCardDesc->setCaption(zone->tooltip());
        });
    }
}

}  // namespace zarnok
