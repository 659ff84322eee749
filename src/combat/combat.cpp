// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/combat.h"

#include "combat/battle.h"
#include "combat/battle_window.h"
#include "combat/targets.h"
#include "duel/game_mat.h"

namespace zarnok {

void installCombat(GameMat& mat) {
    // The handlers hold a pointer to the mat and copy the slot index, so each of the five controls
    // in a row calls back with its own slot. The mat must outlive these handlers.
    GameMat* m = &mat;
    for (int i = 0; i < 5; ++i) {
        mat.P1CmdAttack[i]->onClick = [m, i] { humanAttack(*m, i); };
        mat.P2PicMonsterZone[i]->onClick = [m, i] { P2PicMonsterZone_Click(*m, i); };
        mat.P2PicMonsterZone[i]->onPictureChange = [m, i] { P2PicMonsterZone_Change(*m, i); };
    }
    mat.Timer2->onTick = [m] { Timer2_Timer(*m); };
    mat.P2PicFusionZone->onClick = [m] { P2PicFusionZone_Click(*m); };
    battle::install(mat);
}

}  // namespace zarnok
