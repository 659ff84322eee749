// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game: the score, and the dialog that greets the duelist with the result and
// offers a new game on a cleared mat or the end of the program.
#pragma once

namespace zarnok {

class GameMat;

// Scores and opens the game-end dialog once a side has no life points left; the caller goes on.
// The computer scores when both sides are down. A game scores once: while the dialog is open,
// further checks change nothing.
void CheckLifePoints(GameMat& mat);
// An end check found a side with no life points left: the running turn fights no further battle,
// and nothing changes the mat until "Continue". Life points at 0 or below alone decide nothing:
// the computer's direct cards leave them for the next battle's check.
bool isGameDecided(const GameMat& mat);

// "Continue": a new game on a cleared mat with the same decks, names and scores.
void CmdContinue_Click(GameMat& mat);
// A new duel: the mat cleared, both decks shuffled afresh, the scores and the log back to
// nothing; the duelist keeps his name. Only while the game waits for input.
void startNewDuel(GameMat& mat);
// "Quit": the program ends at once, saving nothing.
void CmdQuit_Click(GameMat& mat);

// The main window closes (the program keeps the duel first): the music stops, and no game
// that ends from now on is counted.
void closeMainWindow(GameMat& mat);

void installGameEnd(GameMat& mat);

}  // namespace zarnok
