// SPDX-License-Identifier: GPL-3.0-or-later

#include "magic/magic.h"

#include "duel/game_mat.h"
#include "magic/activation.h"
#include "magic/selection_modes.h"

namespace zarnok {

void installMagic(GameMat& mat) {
    // One handler per magic slot. Each lambda captures i by value, so every button activates its
    // own slot, and captures mat by reference, so mat must outlive its controls.
    for (int i = 0; i < 5; ++i) {
        mat.P1CmdInitiate[i]->onClick = [&mat, i] { P1CmdInitiate_Click(mat, i); };
    }
    mat.P1PicGraveyard->onPictureChange = [&mat] { P1PicGraveyard_Change(mat); };
    mat.P2PicGraveyard->onPictureChange = [&mat] { P2PicGraveyard_Change(mat); };
    mat.CmdCasketDone->onClick = [&mat] { CmdCasketDone_Click(mat); };
    mat.CmdFangCancel->onClick = [&mat] { CmdFangCancel_Click(mat); };
    // Lets clearing the mat end an open selection panel through this hook.
    mat.closeSelectionModes = [&mat] { CloseSelectionModes(mat); };
}

}  // namespace zarnok
