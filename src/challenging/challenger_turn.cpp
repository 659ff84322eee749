// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/challenger_turn.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include "challenging/challenger.h"
#include "challenging/turn_planner.h"
#include "combat/battle.h"
#include "computer/computer_magic.h"
#include "computer/computer_values.h"
#include "computer/placement.h"
#include "duel/game_mat.h"
#include "duel/standstill.h"
#include "duel/turn_cycle.h"
#include "duel/turn_phase.h"
#include "engine/scheduler.h"
#include "engine/timings.h"
#include "magic/computer_reveal.h"
#include "magic/mass_effects.h"

Q_LOGGING_CATEGORY(lcChallenger, "zarnok.challenger")

namespace zarnok {

namespace {

constexpr int kWeakCardsToPurge = 4;

// Runs one decision on a fresh observation, adding its time to the turn's thinking.
template <typename Decide>
auto think(GameMat& mat, Decide decide) {
    QElapsedTimer clock;
    clock.start();
    const Observation seen = observe(mat);
    auto choice = decide(seen);
    mat.ThinkingNs += clock.nsecsElapsed();
    return choice;
}

bool gameOn(const GameMat& mat) {
    return mat.Game_Mat->isEnabled();
}

// The cards that only change life points are always worth playing: each costs the human or
// gives both the same.
void playDirectMagic(GameMat& mat) {
    for (int i = 0; i < 5; ++i)
        ComputerPlayDirectCard(mat, i);
}

void playTwinFang(GameMat& mat, const Challenger::TwinFang& fang) {
    RevealComputerMagic(mat, fang.magicSlot);
    sweepMonster(mat, fang.ownFirst, Caster::Computer, false);
    sweepMonster(mat, fang.ownSecond, Caster::Computer, false);
    sweepMonster(mat, fang.target, Caster::Computer, true);
    discardComputerMagic(mat, fang.magicSlot, LogSelect::Yes);
}

// The sweeping cards first, so that the monsters placed afterwards survive them; then a hand
// of weak cards makes room for better ones.
void playMassMagic(GameMat& mat) {
    if (const auto pit =
            think(mat, [](const Observation& seen) { return Challenger(seen).umbralPit(); })) {
        PlayUmbralPit(mat, *pit, Caster::Computer);
    }
    if (const auto fang =
            think(mat, [](const Observation& seen) { return Challenger(seen).twinFang(); })) {
        playTwinFang(mat, *fang);
    }
    const int weak = weakHandCards(mat);
    const int purge = computerMagicSlot(mat, MagicCard::HandPurge);
    if (weak >= kWeakHand && computerMagicSlot(mat, MagicCard::MerryCasket) >= 0) {
        ComputerPlayMerryCasket(mat);
    } else if (weak >= kWeakCardsToPurge && purge >= 0) {
        PlayHandPurge(mat, purge, Caster::Computer);
    }
}

// A turn that changes nothing when the human may have no move left would let the duel stand
// still: his row is full, no magic card of his lies ready, and he has nothing to attack.
bool mayStandStill(const Observation& seen) {
    const auto present = [](const SeenCard& card) { return card.present; };
    return std::all_of(seen.theirs.begin(), seen.theirs.end(), present) &&
           seen.theirMagicCount == 0 && std::none_of(seen.mine.begin(), seen.mine.end(), present);
}

// Each attack is planned afresh: the battle before may have shown a face-down monster.
void attack(GameMat& mat, bool mustAct) {
    std::array<bool, 5> fought{};
    while (gameOn(mat)) {
        const TurnPlan plan = think(mat, [&](const Observation& seen) {
            return TurnPlanner(seen, fought).best(Phase::Attacking, mustAct);
        });
        if (plan.attacks.empty()) {
            return;
        }
        mustAct = false;
        const Attack choice = plan.attacks.front();
        fought[choice.mine] = true;
        if (mat.isFaceDownP2(mat.P2PicMonsterZone[choice.mine])) {
            showComputerMonster(mat, choice.mine);
        }
        qCDebug(lcChallenger) << "computer slot" << choice.mine << "attacks human slot"
                              << choice.theirs;
        mat.P2OptAttack[choice.mine]->setSelected(true);
        P1CmdAttack_Click(mat, choice.theirs);
        mat.scheduler.pause(timings::kAfterAttack);
    }
}

void placeMagic(GameMat& mat) {
    for (int j = 0; j < 5; ++j) {
        if (GameMat::hasPicture(mat.P2PicCard[j]) && mat.isMagic(mat.P2Deck, mat.P2HandRow[j])) {
            placeComputerMagic(mat, j);
        }
    }
}

void placeMonsters(GameMat& mat, const TurnPlan& plan) {
    for (const Placement& placement : plan.placements) {
        placeComputerMonster(mat, placement.handSlot, placement.faceUp);
    }
}

}  // namespace

// At the deal the monsters wait for the turn that follows, where they may attack at once; only
// the first deal of a game, which the human answers, fields them here.
void ChallengerPlaceCards(GameMat& mat) {
    placeMagic(mat);
    if (mat.Turn != TurnPhase::HumanTurn) {
        placeMonsters(mat, think(mat, [](const Observation& seen) {
                          return TurnPlanner(seen).best(Phase::Placing);
                      }));
    }
}

void ChallengerTurn(GameMat& mat) {
    const QStringList before = matSnapshot(mat);
    playDirectMagic(mat);
    playMassMagic(mat);
    placeMagic(mat);
    // A round in which neither side changed anything, or a human who may have no move left:
    // this turn must change the mat.
    const bool mustAct = matSnapshot(mat) == before &&
                         (before == mat.ComputerTurnEnd || mayStandStill(observe(mat)));
    const TurnPlan plan = think(mat, [mustAct](const Observation& seen) {
        return TurnPlanner(seen).best(Phase::Turn, mustAct);
    });
    placeMonsters(mat, plan);
    attack(mat, mustAct && plan.placements.empty());
    mat.ComputerTurnEnd = matSnapshot(mat);
    if (mat.onComputerThinking) {
        mat.onComputerThinking(mat.ThinkingNs);
    }
    mat.ThinkingNs = 0;
}

}  // namespace zarnok
