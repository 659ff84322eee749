// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's own plays of its face-down magic cards: each is shown face up, takes effect,
// is written to the battle log and goes to the computer's graveyard.
#pragma once

namespace zarnok {

class GameMat;

// `slot` holds the named card.
void ComputerPlayEmberfall(GameMat& mat, int slot);
void ComputerPlayStormcall(GameMat& mat, int slot);
void ComputerPlayAzureTonic(GameMat& mat, int slot);
// Finds the first The_Merry_Casket on the row and discards three weak hand cards with it.
void ComputerPlayMerryCasket(GameMat& mat);

}  // namespace zarnok
