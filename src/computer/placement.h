// SPDX-License-Identifier: GPL-3.0-or-later

// The computer puts cards from its hand onto its slots: strong monsters, face down until it has
// two face-down monsters, and every magic card face down.
#pragma once

namespace zarnok {

class GameMat;

// Places by the threshold AiStrongLimit. Leaves its counts in the counters it shares with the
// computer's turn (classic_counters.h).
void PlaceComputerCards(GameMat& mat);

// The hand card in `handSlot` onto the first empty monster slot, face up or face down (the card
// back, "<Defence Mode>"); its target option opens and its battle value is its attack. Returns
// the slot, -1 when none was free (the card stays in the hand).
int placeComputerMonster(GameMat& mat, int handSlot, bool faceUp);
// The monster in `slot` shown face up with its description; its battle value stays as it was.
void showComputerMonster(GameMat& mat, int slot);
// A magic card of the hand face down onto the first empty magic slot, with the pause after it.
void placeComputerMagic(GameMat& mat, int handSlot);

}  // namespace zarnok
