// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's magic card in the open: shown face up where it lies, then sent to the
// computer's graveyard. Every opponent and every effect the computer casts goes through these.
#pragma once

#include "magic/battle_log.h"

namespace zarnok {

class GameMat;

// The computer's magic card in `slot` turned face up with its description, and a moment to
// read it.
void RevealComputerMagic(GameMat& mat, int slot);
// The played card to the computer's graveyard, after its "Computer Discarding:" line; the
// emptied slot keeps the card's description.
void discardComputerMagic(GameMat& mat, int slot, LogSelect select);

}  // namespace zarnok
