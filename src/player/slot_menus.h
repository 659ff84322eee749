// SPDX-License-Identifier: GPL-3.0-or-later

// The human's monster and magic slots: a right click opens the slot's pop-up menu that turns the
// card face up or face down; a click or double click on a monster starts its attack.
#pragma once

namespace zarnok {

class GameMat;

// Only the right button acts, and only while the slot's button is enabled. The menu's marks start
// from the slot's mode ("Attack" / "Show Card" for a face-up card); the item chosen is marked and
// the other unmarked; the mode the marks show is then applied to the slot.
void P1PicMonsterZone_MouseDown(GameMat& mat, int slot, int button);
void P1PicMagicZone_MouseDown(GameMat& mat, int slot, int button);

// Attacks when the slot's attack button is visible (a monster in attack mode).
void P1PicMonsterZone_Click(GameMat& mat, int slot);

void installSlotMenus(GameMat& mat);

}  // namespace zarnok
