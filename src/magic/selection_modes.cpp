// SPDX-License-Identifier: GPL-3.0-or-later

#include "magic/selection_modes.h"

#include "combat/targets.h"
#include "duel/game_mat.h"
#include "duel/mat_layout.h"
#include "duel/show_panel.h"
#include "engine/game_error.h"
#include "engine/scheduler.h"
#include "engine/timer.h"
#include "engine/timings.h"
#include "magic/activation.h"

namespace zarnok {

namespace {

using Marks = std::array<Control*, 3>;

// Common to both modes: only the human's graveyard takes cards while the panel is open. The
// mode holds before the panel grows, so that its button, pressed while the panel still grows,
// ends a mode that is complete.
void enterMode(GameMat& mat, int slot, Control* panel, PanelPlace place) {
    mat.ActiveMagicSlot = checked16(slot);
    mat.P1CmdDeal->hide();
    mat.LockMonsterDrop = true;
    mat.LockMagicDrop = true;
    mat.P1PicGraveyard->setDrop(DropMode::Auto);
    for (int i = 0; i < 5; ++i) {
        mat.P1PicMonsterZone[i]->setDrop(DropMode::None);
        mat.P1PicMagicZone[i]->setDrop(DropMode::None);
    }
    ShowPanel(mat, panel, place.left, place.top);
}

void leaveMode(GameMat& mat, Control* panel, const Marks& marks) {
    panel->hide();
    mat.P1CmdDeal->show();
    mat.LockMonsterDrop = false;
    mat.LockMagicDrop = false;
    for (Control* mark : marks) {
        mark->setFill(kMarkUnset);
    }
}

// The first unset mark, or nullptr when all three are set.
Control* nextMark(const Marks& marks) {
    for (Control* mark : marks) {
        if (mark->fill() == kMarkUnset) {
            return mark;
        }
    }
    return nullptr;
}

// The last mark: the graveyard takes no more cards, the button flickers, then the program
// presses it. Without the close, a card dragged in during the flicker would go as well.
void pressAfterFlicker(GameMat& mat, Control* graveyard, Control* button, void (*click)(GameMat&)) {
    graveyard->setDrop(DropMode::None);
    button->hide();
    mat.scheduler.pause(timings::kSelectionFlicker);
    button->show();
    click(mat);
}

// Twin-Fang_Strike after the second own monster: the computer's graveyard takes the last card.
void turnToComputerMonster(GameMat& mat) {
    mat.P1PicGraveyard->setDrop(DropMode::None);
    mat.P2PicGraveyard->setDrop(DropMode::Auto);
    for (int i = 0; i < 5; ++i) {
        mat.P1PicMonsterZone[i]->setEnabled(false);
        mat.P2PicMonsterZone[i]->setDrag(DragMode::Auto);
    }
}

void restoreSlotsAfterFang(GameMat& mat, int i) {
    mat.P1PicMonsterZone[i]->setDrag(DragMode::Off);
    mat.P1PicMonsterZone[i]->setEnabled(true);
    mat.P2PicMonsterZone[i]->setEnabled(true);
    mat.P1PicCard[i]->setDrag(DragMode::Auto);
    const Control* magic = mat.P1PicMagicZone[i];
    if (!GameMat::isEmptySlot(magic) && !mat.isFaceDownP1(magic)) {
        mat.P1CmdInitiate[i]->show();
    }
    mat.P1CmdInitiate[i]->setEnabled(true);
    HideEmptySlotAttackControls(mat, i);
}

// Ending a mode uses its magic card up, unless the mat is being cleared anyway. The magic cards
// beside the casket may be initiated again.
void leaveMerryCasket(GameMat& mat, bool useCard) {
    leaveMode(mat, mat.PicMerryCasket, mat.Shape1);
    mat.P1PicGraveyard->setDrop(DropMode::None);
    for (int i = 0; i < 5; ++i) {
        mat.P1CmdInitiate[i]->setEnabled(!GameMat::isEmptySlot(mat.P1PicMagicZone[i]));
    }
    if (useCard)
        logAndDiscardActivatedCard(mat, mat.ActiveMagicSlot);
}

void leaveTwinFangStrike(GameMat& mat, bool useCard) {
    leaveMode(mat, mat.PicTwinFangAtk, mat.Shape2);
    mat.P2PicGraveyard->setDrop(DropMode::None);
    mat.P1PicGraveyard->setDrop(DropMode::None);
    if (useCard)
        logAndDiscardActivatedCard(mat, mat.ActiveMagicSlot);
    for (int i = 0; i < 5; ++i) {
        restoreSlotsAfterFang(mat, i);
    }
    mat.Timer2->setInterval(timings::kFangCleanup);
}

}  // namespace

// No other magic card may be initiated while the casket selects.
void StartMerryCasket(GameMat& mat, int slot) {
    for (Control* initiate : mat.P1CmdInitiate) {
        initiate->setEnabled(false);
    }
    enterMode(mat, slot, mat.PicMerryCasket, kCasketPanelPlace);
}

void StartTwinFangStrike(GameMat& mat, int slot) {
    for (int i = 0; i < 5; ++i) {
        mat.P1PicMonsterZone[i]->setDrag(DragMode::Auto);
        mat.P1PicCard[i]->setDrag(DragMode::Off);
        mat.P1CmdInitiate[i]->setEnabled(false);
        mat.P1CmdInitiate[i]->hide();
    }
    enterMode(mat, slot, mat.PicTwinFangAtk, kFangPanelPlace);
}

void P1PicGraveyard_Change(GameMat& mat) {
    if (mat.PicMerryCasket->isVisible()) {
        if (Control* mark = nextMark(mat.Shape1)) {
            mark->setFill(kMarkSet);
            if (mark == mat.Shape1[2]) {
                pressAfterFlicker(mat, mat.P1PicGraveyard, mat.CmdCasketDone, CmdCasketDone_Click);
            }
            return;
        }
    }
    if (mat.PicTwinFangAtk->isVisible()) {
        Control* mark = nextMark(mat.Shape2);
        if (mark == mat.Shape2[0]) {
            mark->setFill(kMarkSet);
        } else if (mark == mat.Shape2[1]) {
            mark->setFill(kMarkSet);
            turnToComputerMonster(mat);
        }
    }
}

void P2PicGraveyard_Change(GameMat& mat) {
    if (!mat.PicTwinFangAtk->isVisible() || mat.Shape2[2]->fill() != kMarkUnset) {
        return;
    }
    mat.Shape2[2]->setFill(kMarkSet);
    pressAfterFlicker(mat, mat.P2PicGraveyard, mat.CmdFangCancel, CmdFangCancel_Click);
}

void CmdCasketDone_Click(GameMat& mat) {
    leaveMerryCasket(mat, true);
}

void CmdFangCancel_Click(GameMat& mat) {
    leaveTwinFangStrike(mat, true);
}

void CloseSelectionModes(GameMat& mat) {
    if (mat.PicMerryCasket->isVisible())
        leaveMerryCasket(mat, false);
    if (mat.PicTwinFangAtk->isVisible())
        leaveTwinFangStrike(mat, false);
}

}  // namespace zarnok
