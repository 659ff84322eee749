// SPDX-License-Identifier: GPL-3.0-or-later

// Where the duel stands in its turns. The deal button's caption shows it; the rules read the
// phase, never the caption.
#pragma once

#include <QString>

namespace zarnok {

class GameMat;

// Before a game's first deal, the human's turn, and the computer's turn that his click on the
// deal button started.
enum class TurnPhase { BeforeDeal, HumanTurn, ComputerTurn };

// "Deal!", "Your Turn" or "End Turn".
QString turnCaption(TurnPhase phase);

// The phase and the deal button's caption that shows it.
void setTurnPhase(GameMat& mat, TurnPhase phase);

}  // namespace zarnok
