// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's own plays of its face-down magic cards: each is shown face up, takes effect,
// is written to the battle log and goes to the computer's graveyard.
#pragma once

#include <optional>

#include "carddb/magic_cards.h"

namespace zarnok {

class GameMat;

// The magic card on the computer's magic slot `slot`; nothing when the slot is empty or its card
// is none the rules know.
std::optional<MagicCard> computerMagicCard(const GameMat& mat, int slot);
// The first slot of the computer's magic row that holds `card`; -1 for none.
int computerMagicSlot(const GameMat& mat, MagicCard card);

// Plays the card on magic slot `slot` when it only changes life points; false for any other.
bool ComputerPlayDirectCard(GameMat& mat, int slot);
// Finds the first The_Merry_Casket on the row and discards three weak hand cards with it.
void ComputerPlayMerryCasket(GameMat& mat);

}  // namespace zarnok
