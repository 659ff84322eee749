// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/standstill.h"

#include <QLoggingCategory>

#include "duel/game_mat.h"
#include "duel/turn_cycle.h"
#include "duel/turn_phase.h"

// The one message below is logged at info level under this category when a standstill is declared.
Q_LOGGING_CATEGORY(lcStandstill, "zarnok.turn.standstill")

namespace zarnok {

namespace {

// True as soon as one of the five slots is empty; a full row gives false.
bool anyFree(const Row5& row) {
    for (const Control* slot : row) {
        if (GameMat::isEmptySlot(slot)) {
            return true;
        }
    }
    return false;
}

// Each hand slot that shows a picture is checked against the zone its card's kind goes to, and the
// first card with room there is enough.
bool handCardFits(const GameMat& mat) {
    for (int i = 0; i < 5; ++i) {
        if (!GameMat::hasPicture(mat.P1PicCard[i])) {
            continue;
        }
        // The kind comes from the card's row in the human's deck (P1HandRow), not from its
        // picture.
        const bool magic = mat.isMagic(mat.P1Deck, mat.P1HandRow[i]);
        if (anyFree(magic ? mat.P1PicMagicZone : mat.P1PicMonsterZone)) {
            return true;
        }
    }
    return false;
}

bool magicCanBeActivated(const GameMat& mat) {
    for (int k = 0; k < 5; ++k) {
        // A magic slot counts only when it holds a card and its initiate button is enabled, so the
        // button's state decides whether activation is possible.
        if (!GameMat::isEmptySlot(mat.P1PicMagicZone[k]) && mat.P1CmdInitiate[k]->isEnabled()) {
            return true;
        }
    }
    return false;
}

// Counted generously: any monster of his, in either mode, against any monster the computer
// lets him target. A standstill declared too early would throw a game away.
bool attackHasTarget(const GameMat& mat) {
    bool target = false;
    // Targets and attackers are gathered separately and never paired, so an empty monster zone
    // gives false even when attack options are enabled.
    for (const Control* option : mat.P2OptAttack) {
        target = target || option->isEnabled();
    }
    bool attacker = false;
    for (const Control* slot : mat.P1PicMonsterZone) {
        attacker = attacker || !GameMat::isEmptySlot(slot);
    }
    return target && attacker;
}

void describeRow(QStringList& snapshot, const Row5& row) {
    for (const Control* slot : row) {
        snapshot << slot->picture().describe();
    }
}

}  // namespace

// The order is fixed: six rows of five slots, then both graveyards, then both life captions, 34
// entries in all. Two snapshots are equal only when every entry matches in the same place.
QStringList matSnapshot(const GameMat& mat) {
    QStringList snapshot;
    for (const Row5* row : {&mat.P1PicCard, &mat.P2PicCard, &mat.P1PicMonsterZone,
                            &mat.P2PicMonsterZone, &mat.P1PicMagicZone, &mat.P2PicMagicZone}) {
        describeRow(snapshot, *row);
    }
    snapshot << mat.P1PicGraveyard->picture().describe() << mat.P2PicGraveyard->picture().describe()
             << mat.P1LabLifePts->caption() << mat.P2LabLifePts->caption();
    return snapshot;
}

bool humanCanMove(const GameMat& mat) {
    return handCardFits(mat) || magicCanBeActivated(mat) || attackHasTarget(mat);
}

void declareStandstill(GameMat& mat) {
    qCInfo(lcStandstill) << "neither duelist can move";
    // reshuffleDecks shows the message, then clears the mat and reloads both decks.
    reshuffleDecks(mat, kStandstillMessage);
    // Going back to BeforeDeal also sets the deal button's caption to "Deal!" through
    // setTurnPhase.
    setTurnPhase(mat, TurnPhase::BeforeDeal);
}

}  // namespace zarnok
