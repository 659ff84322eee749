#include "combat/targets.h"

#include "combat/battle_window.h"
#include "duel/game_mat.h"

namespace zarnok {

void P2PicMonsterZone_Click(GameMat& mat, int slot) {
    Control* option = mat.P2OptAttack[slot];
    if (option->isEnabled())
        option->setSelected(true);
}

void P2PicMonsterZone_Change(GameMat& mat, int slot) {
    Control* zone = mat.P2PicMonsterZone[slot];
    if (!GameMat::isEmptySlot(zone) && GameMat::hasPicture(zone))
        return;
    zone->setTooltip(QString());
    if (!GameMat::hasPicture(zone))
        zone->setPicture(mat.PicMonsterRowEmpty->picture());
}

void Timer2_Timer(GameMat& mat) {
    for (int i = 0; i < 5; ++i) {
        mat.P2PicMonsterZone[i]->setDrag(DragMode::Off);
        if (GameMat::isEmptySlot(mat.P1PicMonsterZone[i])) {
            mat.P1CmdAttack[i]->setEnabled(false);
            mat.P1CmdAttack[i]->hide();
        }
        if (GameMat::isEmptySlot(mat.P2PicMonsterZone[i])) {
            mat.P2OptAttack[i]->setEnabled(false);
            mat.P2OptAttack[i]->hide();
        }
    }
    mat.Timer2->setInterval(0);
}

void P2PicFusionZone_Click(GameMat& mat) {
    battle::showModeless(mat);
}

}  // namespace zarnok
