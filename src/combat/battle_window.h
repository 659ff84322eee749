// SPDX-License-Identifier: GPL-3.0-or-later

// The battle window frmBattle: a lightning flash and four flames over the losing card, then the
// loser's life points counted down where that card was. It only shows the battle; the mat's
// battle routine applies the outcome after the window has hidden itself.
#pragma once

#include <QtGlobal>
#include <optional>

namespace zarnok {

class GameMat;

namespace battle {

// The window's own load: names and life points copied from the mat, flames 1 to 3 made anew,
// the flame sequence armed and started.
void Form_Load(GameMat& mat);

// The battle the window is to show: the values the two cards fight with (a missing one shows
// empty and counts as 0) and both duelists' life points as the mat has them.
void showBattle(GameMat& mat, std::optional<qint64> humanValue,
                std::optional<qint64> computerValue);

// What every battle does first: the first access loads the window when it is not loaded, then
// the flame sequence is restarted at its battle pace.
void armForBattle(GameMat& mat);

// Shows the window over the mat and waits until it hides itself or is unloaded; the mat takes
// no input meanwhile.
void showModal(GameMat& mat);

// Shows the window as it stands, leaving the mat usable (loading it first if needed). A click
// in it, Escape or its close button closes it; a battle that starts meanwhile takes it over.
void showModeless(GameMat& mat);

void TmrFlames_Timer(GameMat& mat);
void TmrBattlePts_Timer(GameMat& mat);
// "Battle!": a finished battle again from 8000 on both sides; nothing while one plays.
void Command3_Click(GameMat& mat);
void Command1_Click(GameMat& mat);  // "Exit": unloads the window

void install(GameMat& mat);

}  // namespace battle
}  // namespace zarnok
