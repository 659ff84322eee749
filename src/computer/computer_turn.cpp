// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/computer_turn.h"

#include "combat/battle.h"
#include "computer/classic_counters.h"
#include "computer/computer_magic.h"
#include "computer/computer_values.h"
#include "computer/placement.h"
#include "duel/deck_loader.h"
#include "duel/game_end.h"
#include "duel/game_mat.h"
#include "engine/game_error.h"
#include "engine/scheduler.h"
#include "engine/timings.h"
#include "magic/mass_effects.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcComputer, "zarnok.computer")

namespace zarnok {

namespace {

constexpr int kUmbralPitDrop = 1500;
constexpr int kExtraPlacementDrop = 500;
constexpr int kExtraPlacementEmpty = 3;  // the computer's empty slots it takes
constexpr int kSwitchEmptyAbove = 1;
constexpr int kSwitchAttackAbove = 100;

struct Plan {
    qint64 bestHuman = 0, bestComputer = 0;
    bool casket = false;
    int handPurgeSlot = 0, umbralPitSlot = 0;  // slot + 1; 0 for none
};

int emptyMonsterSlots(const Row5& row) {
    int count = 0;
    for (const Control* slot : row) {
        count += GameMat::isEmptySlot(slot) ? 1 : 0;
    }
    return count;
}

// Every slot counts, empty ones with the values of the row they last held.
void weighMonsters(GameMat& mat, Plan& plan) {
    for (int i = 0; i < 5; ++i) {
        SetBattleValues(mat, i, i);
        plan.bestHuman = larger(plan.bestHuman, mat.P1MonsterAtk[i]);
        plan.bestComputer = larger(plan.bestComputer, mat.P2MonsterAtk[i]);
    }
}

// Direct cards are played as the scan meets them; the mass cards are only noted, the highest
// slot of each.
void scanMagic(GameMat& mat, Plan& plan) {
    for (int i = 0; i < 5; ++i) {
        const auto card = computerMagicCard(mat, i);
        if (card == MagicCard::MerryCasket) {
            plan.casket = true;
        } else if (card == MagicCard::HandPurge) {
            plan.handPurgeSlot = i + 1;
        } else if (card == MagicCard::UmbralPit) {
            plan.umbralPitSlot = i + 1;
        } else {
            ComputerPlayDirectCard(mat, i);
        }
    }
}

void lowerLimitAndPlace(GameMat& mat, int drop) {
    mat.AiStrongLimit = checked16(mat.AiStrongLimit - drop);
    PlaceComputerCards(mat);
}

// True when Umbral_Pit was played, which ends the turn.
bool playMassCards(GameMat& mat, const Plan& plan) {
    const bool weakHand = turnCounts(mat).weakCards >= kWeakHand;
    if (weakHand && plan.umbralPitSlot > 0 && plan.bestHuman > plan.bestComputer) {
        lowerLimitAndPlace(mat, kUmbralPitDrop);
        PlayUmbralPit(mat, plan.umbralPitSlot - 1, Caster::Computer);
        return true;
    }
    if (weakHand && plan.handPurgeSlot > 0) {
        PlayHandPurge(mat, plan.handPurgeSlot - 1, Caster::Computer);
    }
    if (weakHand && plan.casket && plan.handPurgeSlot == 0) {
        ComputerPlayMerryCasket(mat);
    }
    return false;
}

// One pass of the extra placement; the turn makes two, the second counting with the threshold
// the first left, so that the threshold may fall twice in one turn.
void placeExtraCards(GameMat& mat) {
    const TurnCounts counts = turnCounts(mat);
    counts.humanEmpty = static_cast<qint16>(emptyMonsterSlots(mat.P1PicMonsterZone));
    counts.weakCards = static_cast<qint16>(weakHandCards(mat));
    counts.computerEmpty = static_cast<qint16>(emptyMonsterSlots(mat.P2PicMonsterZone));
    if (counts.weakCards >= kWeakHand && counts.computerEmpty >= kExtraPlacementEmpty &&
        counts.humanEmpty >= counts.computerEmpty) {
        lowerLimitAndPlace(mat, kExtraPlacementDrop);
    }
}

// One face-down monster with some attack is shown face up; its battle value stays as it was.
// The count read is the human's empty slots, or the placement's face-down count when the
// second extra placement ran (classic_counters.h).
void switchToAttack(GameMat& mat) {
    if (turnCounts(mat).humanEmpty <= kSwitchEmptyAbove) {
        return;
    }
    for (int k = 0; k < 5; ++k) {
        Control* slot = mat.P2PicMonsterZone[k];
        const int row = mat.P2MonsterRow[k];
        const CardValue attack = mat.cardNumber(mat.P2Deck, row, column::kAttack);
        if (!mat.isFaceDownP2(slot) || !attack || *attack <= kSwitchAttackAbove) {
            continue;
        }
        showComputerMonster(mat, k);
        return;
    }
}

// The first human monster that may still be attacked and is not stronger; -1 for none.
int targetFor(const GameMat& mat, int k) {
    for (int j = 0; j < 5; ++j) {
        if (!GameMat::isEmptySlot(mat.P1PicMonsterZone[j]) && mat.P1CmdAttack[j]->isEnabled() &&
            atLeast(mat.P2MonsterAtk[k], mat.P1MonsterAtk[j])) {
            return j;
        }
    }
    return -1;
}

void attack(GameMat& mat) {
    for (int k = 0; k < 5 && !isGameDecided(mat); ++k) {
        const Control* slot = mat.P2PicMonsterZone[k];
        if (GameMat::isEmptySlot(slot) || mat.isFaceDownP2(slot)) {
            continue;
        }
        const int j = targetFor(mat, k);
        if (j < 0) {
            continue;
        }
        qCDebug(lcComputer) << "computer slot" << k << "attacks human slot" << j;
        mat.P2OptAttack[k]->setSelected(true);
        P1CmdAttack_Click(mat, j);
        if (!isGameDecided(mat))
            mat.scheduler.pause(timings::kAfterAttack);
    }
}

}  // namespace

void ComputerTurn(GameMat& mat) {
    Plan plan;
    mat.AiShared = {};
    turnCounts(mat).weakCards = static_cast<qint16>(weakHandCards(mat));
    weighMonsters(mat, plan);
    scanMagic(mat, plan);
    if (playMassCards(mat, plan)) {
        return;
    }
    placeExtraCards(mat);
    placeExtraCards(mat);
    switchToAttack(mat);
    attack(mat);
}

}  // namespace zarnok
