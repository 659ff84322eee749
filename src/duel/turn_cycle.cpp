// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/turn_cycle.h"

#include <QLoggingCategory>
#include <algorithm>

#include "duel/collection_size.h"
#include "duel/deck_loader.h"
#include "duel/game_mat.h"
#include "duel/mat_setup.h"
#include "duel/standstill.h"
#include "duel/turn_phase.h"
#include "engine/game_error.h"
#include "engine/platform.h"
#include "engine/scheduler.h"
#include "engine/timings.h"

Q_LOGGING_CATEGORY(lcTurn, "zarnok.turn")

namespace zarnok {

namespace {

constexpr int kLowDeck = 6;

bool debugMode(const GameMat& mat) {
    return mat.DuelistName == QLatin1String("Quorvane");
}

// Only rows that were really read count as cards: after a load that failed half way the
// tables can be shorter than DeckSize says.
int cardsLeft(const GameMat& mat, const Deck& deck, qint16 position) {
    return std::min<int>(mat.DeckSize, static_cast<int>(deck.size())) - position;
}

bool dealCard(GameMat& mat, Control* slot, const Deck& deck, qint16& position, qint16& handRow) {
    if (cardsLeft(mat, deck, position) <= 0) {
        qCInfo(lcTurn) << "deck exhausted at row" << position;
        return false;
    }
    slot->setPicture(cardPicture(mat, deck, position));
    slot->setTooltip(mat.cardDescription(deck, position));
    handRow = position;
    position = checked16(position + 1);
    return true;
}

void dealHand(GameMat& mat, const Row5& hand, const Deck& deck, qint16& position,
              std::array<qint16, 5>& handRow) {
    for (int i = 0; i < 5; ++i) {
        if (!GameMat::hasPicture(hand[i]) && !dealCard(mat, hand[i], deck, position, handRow[i])) {
            return;
        }
    }
}

bool isEmptyMonsterSlot(const GameMat& mat, const Control* slot) {
    return slot->picture() == mat.PicMonsterRowEmpty->picture();
}

// The computer's turn is over: the human's hand opens again and his face-up monsters show
// their attack buttons.
void giveTurnBack(GameMat& mat) {
    setTurnPhase(mat, TurnPhase::BeforeDeal);
    for (int i = 0; i < 5; ++i) {
        mat.P1PicCard[i]->setEnabled(true);
        const Control* slot = mat.P1PicMonsterZone[i];
        if (!isEmptyMonsterSlot(mat, slot) && !mat.isFaceDownP1(slot)) {
            mat.P1CmdAttack[i]->show();
        }
    }
}

// The human's turn ends: his hand is closed and his monsters stand ready to defend while the
// computer plays; then they may attack again unless they lie face down.
void runComputerTurn(GameMat& mat) {
    setTurnPhase(mat, TurnPhase::ComputerTurn);
    for (int i = 0; i < 5; ++i) {
        mat.P1PicCard[i]->setEnabled(false);
        if (!isEmptyMonsterSlot(mat, mat.P1PicMonsterZone[i])) {
            mat.P1PicMonsterZone[i]->setDrop(DropMode::None);
            mat.P1CmdAttack[i]->setEnabled(true);
        }
    }
    mat.seatedOpponent().playTurn();
    giveTurnBack(mat);
}

void playDeal(GameMat& mat) {
    if (!ensurePlayableCollection(mat)) {
        return;
    }
    if (deckRunsLow(mat)) {
        reshuffleDecks(mat);
    }
    // The opponent chosen takes its seat when a new game deals its first hand.
    if (!mat.GameBegun) {
        mat.OpponentInPlay = mat.OpponentChoice;
        mat.GameBegun = true;
    }
    const QStringList before = matSnapshot(mat);
    DealComputer(mat);
    const bool computerTurn = mat.Turn == TurnPhase::HumanTurn;
    if (computerTurn) {
        runComputerTurn(mat);
    }
    if (mat.Turn == TurnPhase::BeforeDeal) {
        setTurnPhase(mat, TurnPhase::HumanTurn);
    }
    // The game-end dialog disables the mat: a game that ended in this click deals no new hand.
    if (!mat.Game_Mat->isEnabled()) {
        return;
    }
    const bool computerChangedNothing = computerTurn && matSnapshot(mat) == before;
    DealHuman(mat);
    if (computerChangedNothing && !humanCanMove(mat)) {
        declareStandstill(mat);
    }
}

// A failure in the middle of a click must not leave the button blocked or the human without
// his hand: the turn goes back to him as if the computer had finished, with his hand refilled.
// The first failure is the one reported; one more while refilling is only logged.
void recoverFromFailedDeal(GameMat& mat) {
    if (mat.Turn == TurnPhase::ComputerTurn) {
        giveTurnBack(mat);
        setTurnPhase(mat, TurnPhase::HumanTurn);
    }
    if (mat.Turn == TurnPhase::HumanTurn && mat.Game_Mat->isEnabled()) {
        try {
            DealHuman(mat);
        } catch (const std::exception& again) {
            qCWarning(lcTurn) << "refill after a failed turn failed too:" << again.what();
        }
    }
    mat.DealReady = true;
}

}  // namespace

void P1CmdDeal_Click(GameMat& mat) {
    // The human's battle lets input through during its reveal look: a turn started then would
    // find the battle running and skip every attack of the computer.
    if (!mat.DealReady || mat.frmBattle.battleRunning) {
        return;
    }
    mat.DealReady = false;
    try {
        playDeal(mat);
    } catch (...) {
        recoverFromFailedDeal(mat);
        throw;
    }
    mat.DealReady = true;
}

void DealHuman(GameMat& mat) {
    dealHand(mat, mat.P1PicCard, mat.P1Deck, mat.P1DeckPos, mat.P1HandRow);
}

bool dealHumanCard(GameMat& mat, int slot) {
    return dealCard(mat, mat.P1PicCard[slot], mat.P1Deck, mat.P1DeckPos, mat.P1HandRow[slot]);
}

void DealComputer(GameMat& mat) {
    dealHand(mat, mat.P2PicCard, mat.P2Deck, mat.P2DeckPos, mat.P2HandRow);
    mat.scheduler.pause(timings::kComputerDeal);
    mat.AiStrongLimit = kDealStrongLimit;
    mat.seatedOpponent().placeCards();
}

bool deckRunsLow(const GameMat& mat) {
    return cardsLeft(mat, mat.P2Deck, mat.P2DeckPos) <= kLowDeck ||
           cardsLeft(mat, mat.P1Deck, mat.P1DeckPos) <= kLowDeck;
}

void reshuffleDecks(GameMat& mat, const QString& message) {
    mat.dialogs.message(message);
    reloadDecks(mat);
}

void reloadDecks(GameMat& mat) {
    Clear_GameMat(mat);
    if (const auto failure = LoadDecks(mat)) {
        mat.dialogs.message(customerLoadMessage(*failure));
    }
}

void installTurnCycle(GameMat& mat) {
    mat.P1CmdDeal->onClick = [&mat] { P1CmdDeal_Click(mat); };
    mat.P1PicDeckZone->onDblClick = [&mat] {
        if (debugMode(mat)) {
            reshuffleDecks(mat);
        }
    };
    mat.P2PicDeckZone->onClick = [&mat] {
        if (debugMode(mat)) {
            mat.FrmComHand->show();
        }
    };
}

}  // namespace zarnok
