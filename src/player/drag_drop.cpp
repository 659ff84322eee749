// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/drag_drop.h"

#include <utility>

#include "duel/game_mat.h"
#include "engine/game_error.h"
#include "engine/scheduler.h"
#include "engine/timings.h"

namespace zarnok {

namespace {

constexpr qint16 kNoDrag = -1;
constexpr qint16 kNoSlot = -1;

// The dropped magic card shows for a moment, then lies face down. The drop is complete by
// then, so input during that moment finds the card recorded and the hand slot empty. A card
// the player turned himself meanwhile, or one an effect took away, stays as it is.
void turnDroppedMagicFaceDown(GameMat& mat) {
    const qint16 slot = std::exchange(mat.MagicToTurn, kNoSlot);
    if (slot == kNoSlot)
        return;
    Control* zone = mat.P1PicMagicZone[slot];
    const Picture dropped = zone->picture();
    mat.scheduler.pause(timings::kMagicFaceDown);
    if (zone->picture() == dropped && !mat.P1CmdInitiate[slot]->isVisible())
        zone->setPicture(mat.P1PicDeckZone->picture());
}

DropMode openIf(bool empty) {
    return empty ? DropMode::Auto : DropMode::None;
}

// Opens the empty slots of one row and closes every slot of the other.
void openRow(const Row5& open, const Picture& emptyPicture, const Row5& closed) {
    for (int k = 0; k < 5; ++k) {
        closed[k]->setDrop(DropMode::None);
        open[k]->setDrop(openIf(open[k]->picture() == emptyPicture));
    }
}

}  // namespace

void P1PicCard_DragStart(GameMat& mat, int slot) {
    mat.DragRow = mat.P1HandRow[slot];
    // While a deal, the computer's turn or a magic card plays (a sweep pausing between its
    // slots, say), no card comes from the hand: every slot stays closed.
    if (!mat.DealReady) {
        for (int k = 0; k < 5; ++k) {
            mat.P1PicMonsterZone[k]->setDrop(DropMode::None);
            mat.P1PicMagicZone[k]->setDrop(DropMode::None);
        }
        return;
    }
    if (!mat.isMagic(mat.P1Deck, mat.DragRow) && !mat.LockMonsterDrop) {
        openRow(mat.P1PicMonsterZone, mat.PicMonsterRowEmpty->picture(), mat.P1PicMagicZone);
    } else if (!mat.LockMagicDrop) {
        openRow(mat.P1PicMagicZone, mat.PicMagicRowEmpty->picture(), mat.P1PicMonsterZone);
    }
}

void P1PicCard_DragComplete(GameMat& mat, int slot) {
    Control* card = mat.P1PicCard[slot];
    mat.DragRow = kNoDrag;
    if (!GameMat::hasPicture(card)) {
        card->setTooltip(QString());
    }
    card->setPointer(Pointer::Default);
    turnDroppedMagicFaceDown(mat);
}

void P1PicMonsterZone_Change(GameMat& mat, int slot) {
    Control* zone = mat.P1PicMonsterZone[slot];
    if (!GameMat::hasPicture(zone) || zone->picture() == mat.PicMonsterRowEmpty->picture()) {
        // However the slot was emptied (a battle, a sweep, a drag to the graveyard), no
        // monster is left to attack with.
        zone->setTooltip(QString());
        mat.P1CmdAttack[slot]->setEnabled(false);
        mat.P1CmdAttack[slot]->hide();
        if (!GameMat::hasPicture(zone)) {
            zone->setPicture(mat.PicMonsterRowEmpty->picture());
        }
        return;
    }
    zone->setDrop(DropMode::None);
    mat.P1CmdAttack[slot]->setEnabled(true);
    mat.P1CmdAttack[slot]->show();
    if (!mat.isFaceDownP1(zone) && mat.DragRow != kNoDrag) {
        zone->setTooltip(mat.monsterText(mat.P1Deck, mat.DragRow));
        mat.P1MonsterAtk[slot] = mat.cardNumber(mat.P1Deck, mat.DragRow, column::kAttack);
        mat.P1MonsterRow[slot] = mat.DragRow;
    }
}

void P1PicMagicZone_Change(GameMat& mat, int slot) {
    Control* zone = mat.P1PicMagicZone[slot];
    if (zone->picture() == mat.PicMagicRowEmpty->picture()) {
        zone->setTooltip(QString());
        return;
    }
    mat.P1CmdInitiate[slot]->setEnabled(true);
    if (!mat.isFaceDownP1(zone) && mat.DragRow != kNoDrag) {
        zone->setTooltip(mat.cardText(mat.P1Deck, mat.DragRow, column::kName) +
                         QStringLiteral("  Magic: ") +
                         mat.cardText(mat.P1Deck, mat.DragRow, column::kDescription));
        mat.P1MagicRow[slot] = mat.DragRow;
    }
    // Only a slot opened for this drop turns the card over, once the drag has completed; the
    // turn itself changes the picture again, and by then the slot is closed.
    if (zone->drop() == DropMode::Auto) {
        zone->setDrop(DropMode::None);
        mat.MagicToTurn = checked16(slot);
    }
}

void installDragDrop(GameMat& mat) {
    for (int i = 0; i < 5; ++i) {
        mat.P1PicCard[i]->onDragStart = [&mat, i] { P1PicCard_DragStart(mat, i); };
        mat.P1PicCard[i]->onDragComplete = [&mat, i] { P1PicCard_DragComplete(mat, i); };
        mat.P1PicMonsterZone[i]->onPictureChange = [&mat, i] { P1PicMonsterZone_Change(mat, i); };
        mat.P1PicMagicZone[i]->onPictureChange = [&mat, i] { P1PicMagicZone_Change(mat, i); };
    }
}

}  // namespace zarnok
