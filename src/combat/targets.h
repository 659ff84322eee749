// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing the target of a battle, the computer's monster slots, the cleanup after the
// Twin-Fang_Strike selection and the fusion zone's view of the battle window.
#pragma once

namespace zarnok {

class GameMat;

// Clicking a computer monster selects its target option when that option is enabled.
void P2PicMonsterZone_Click(GameMat& mat, int slot);

// An emptied computer monster slot loses its description; a slot left without any picture (a
// card dragged out of it) gets the empty-slot picture.
void P2PicMonsterZone_Change(GameMat& mat, int slot);

// Disables and hides the attack button of human slot `slot` and the target option of computer
// slot `slot` when that slot is empty.
void HideEmptySlotAttackControls(GameMat& mat, int slot);

// Runs once after the Twin-Fang_Strike selection: the computer's monsters are no drag sources
// any more, and the buttons and options of emptied slots are put away.
void Timer2_Timer(GameMat& mat);

// Shows the battle window as it stands, without modality and without filling it.
void P2PicFusionZone_Click(GameMat& mat);

}  // namespace zarnok
