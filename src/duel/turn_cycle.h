// SPDX-License-Identifier: GPL-3.0-or-later

// The deal button that drives the game, the two dealing routines, the reshuffle of both decks
// and the hidden debug mode.
#pragma once

#include <QString>

namespace zarnok {

class GameMat;

// One whole step of the game: the first deal, or the end of the human's turn with the
// computer's whole turn in between. Blocked while DealReady is false.
void P1CmdDeal_Click(GameMat& mat);

// Fill the empty hand slots in slot order from consecutive deck rows. A deck that has no card
// left deals no more: the slots stay empty until the next click reshuffles.
void DealHuman(GameMat& mat);
// The same for the computer, which then places its cards with the threshold at 1400.
void DealComputer(GameMat& mat);
// Deals the human's next card into hand slot `slot`, as his deal does; false when his deck has
// no card left.
bool dealHumanCard(GameMat& mat, int slot);

// A deck runs low once its position reaches DeckSize - 6 (so also when it has no card left).
bool deckRunsLow(const GameMat& mat);
// Clears the mat and loads both decks afresh; a failed load is told to the player.
void reloadDecks(GameMat& mat);
// "Out of cards!" (or another reason), then reloadDecks.
void reshuffleDecks(GameMat& mat, const QString& message =
                                      QStringLiteral("Out of cards! Reshuffling both decks..."));

void installTurnCycle(GameMat& mat);

}  // namespace zarnok
