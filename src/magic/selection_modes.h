// SPDX-License-Identifier: GPL-3.0-or-later

// The two magic cards whose effect the player carries out himself by dragging cards onto the
// graveyards: a panel with three marks counts the cards, and closing it discards the magic card.
#pragma once

namespace zarnok {

class GameMat;

// Open the panel and the mode, and return at once; the mode ends with the panel's button.
void StartMerryCasket(GameMat& mat, int slot);
void StartTwinFangStrike(GameMat& mat, int slot);

// Every picture change of a graveyard: counted while a panel is open.
void P1PicGraveyard_Change(GameMat& mat);
void P2PicGraveyard_Change(GameMat& mat);

void CmdCasketDone_Click(GameMat& mat);
void CmdFangCancel_Click(GameMat& mat);

// Clearing the mat ends an open mode, also one whose panel still grows; the magic card goes
// with the rest of the mat.
void CloseSelectionModes(GameMat& mat);

// Fill colours of the panels' marks.
constexpr int kMarkUnset = 2273513;
constexpr int kMarkSet = 65280;

}  // namespace zarnok
