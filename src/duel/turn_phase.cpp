// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/turn_phase.h"

#include "duel/game_mat.h"

namespace zarnok {

QString turnCaption(TurnPhase phase) {
    // Each of the three phases has its own case; the caption is what the deal button shows.
    switch (phase) {
        case TurnPhase::BeforeDeal:
            return QStringLiteral("Deal!");
        case TurnPhase::HumanTurn:
            return QStringLiteral("Your Turn");
        case TurnPhase::ComputerTurn:
            return QStringLiteral("End Turn");
    }
    // Reached only with a value outside the enum, which gives an empty caption.
    return {};
}

void setTurnPhase(GameMat& mat, TurnPhase phase) {
    // The phase is stored first; the rules read Turn, and the caption only shows it.
    mat.Turn = phase;
    mat.P1CmdDeal->setCaption(turnCaption(phase));
}

}  // namespace zarnok
