// SPDX-License-Identifier: GPL-3.0-or-later

// The one battle routine of the mat: whoever attacks, the human's monster in a slot fights the
// computer's monster whose target option is selected. The higher battle value wins, the loser
// goes to its graveyard and its owner loses the difference; a tie destroys both.
#pragma once

namespace zarnok {

class GameMat;

// Battle values and battle texts of both slots: the defence of a face-down monster, else its
// attack. Empty slots are not tested: they keep the row last recorded for them.
void SetBattleValues(GameMat& mat, int humanSlot, int computerSlot);

// Fights the battle of human slot `index` against the first selected target, then clears the
// targets, logs the battle line and checks the life points (also when no target was selected).
// A call while another battle is still running is ignored; a battle window shown from the
// fusion zone is taken over.
void P1CmdAttack_Click(GameMat& mat, int index);

// The human's own attack ("Attack!" or a click on his monster): only in his turn while nothing
// else runs, neither a deal, nor the computer's turn, nor a magic activation.
void humanAttack(GameMat& mat, int index);

}  // namespace zarnok
