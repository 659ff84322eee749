// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/targets.h"

#include "combat/battle_window.h"
#include "duel/game_mat.h"

namespace zarnok {

// A target option is enabled only once a computer monster has been placed on that slot. A click on
// an empty or cleared slot therefore selects nothing.
void P2PicMonsterZone_Click(GameMat& mat, int slot) {
    Control* option = mat.P2OptAttack[slot];
    if (option->isEnabled())
        option->setSelected(true);
}

void P2PicMonsterZone_Change(GameMat& mat, int slot) {
    Control* zone = mat.P2PicMonsterZone[slot];
    // Returns while the slot still holds a card. The slot counts as emptied when it shows the
    // empty-slot picture or no picture at all.
    if (!GameMat::isEmptySlot(zone) && GameMat::hasPicture(zone))
        return;
    // However the slot was emptied, it can no longer be the target.
    zone->setTooltip(QString());
    Control* option = mat.P2OptAttack[slot];
    option->setEnabled(false);
    option->hide();
    // Clearing the selection as well keeps a card that has left the slot from staying the marked
    // target.
    option->setSelected(false);
    // A slot already showing the empty-slot picture keeps it. Only a blank slot gets it.
    if (!GameMat::hasPicture(zone))
        zone->setPicture(mat.PicMonsterRowEmpty->picture());
}

void HideEmptySlotAttackControls(GameMat& mat, int slot) {
    if (GameMat::isEmptySlot(mat.P1PicMonsterZone[slot])) {
        mat.P1CmdAttack[slot]->setEnabled(false);
        mat.P1CmdAttack[slot]->hide();
    }
    if (GameMat::isEmptySlot(mat.P2PicMonsterZone[slot])) {
        mat.P2OptAttack[slot]->setEnabled(false);
        mat.P2OptAttack[slot]->hide();
    }
}

void Timer2_Timer(GameMat& mat) {
    for (int i = 0; i < 5; ++i) {
        mat.P2PicMonsterZone[i]->setDrag(DragMode::Off);
        HideEmptySlotAttackControls(mat, i);
    }
    // The interval is set to 0 after the sweep of all five slots, so the timer does not fire again
    // until it is re-armed.
    mat.Timer2->setInterval(0);
}

void P2PicFusionZone_Click(GameMat& mat) {
    battle::showModeless(mat);
}

}  // namespace zarnok
