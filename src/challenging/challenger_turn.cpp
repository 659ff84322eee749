// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/challenger_turn.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include "challenging/challenger.h"
#include "combat/battle.h"
#include "computer/computer_magic.h"
#include "computer/computer_values.h"
#include "computer/placement.h"
#include "duel/game_mat.h"
#include "duel/standstill.h"
#include "engine/scheduler.h"
#include "engine/timings.h"
#include "magic/mass_effects.h"

Q_LOGGING_CATEGORY(lcChallenger, "zarnok.challenger")

namespace zarnok {

namespace {

constexpr int kWeakCardsNeeded = 3;
constexpr int kWeakCardsToPurge = 4;

// Runs one decision on a fresh observation, adding its time to the turn's thinking.
template <typename Decide>
auto think(GameMat& mat, Decide decide) {
    QElapsedTimer clock;
    clock.start();
    const Observation seen = observe(mat);
    auto choice = decide(Challenger(seen));
    mat.ThinkingNs += clock.nsecsElapsed();
    return choice;
}

bool gameOn(const GameMat& mat) {
    return mat.Game_Mat->isEnabled();
}

// The cards that only change life points are always worth playing: each costs the human or
// gives both the same.
void playDirectMagic(GameMat& mat) {
    for (int i = 0; i < 5; ++i) {
        if (GameMat::isEmptySlot(mat.P2PicMagicZone[i])) {
            continue;
        }
        const QString name = mat.cardText(mat.P2Deck, mat.P2MagicRow[i], column::kName);
        if (name == QLatin1String("Emberfall")) {
            ComputerPlayEmberfall(mat, i);
        } else if (name == QLatin1String("Stormcall")) {
            ComputerPlayStormcall(mat, i);
        } else if (name == QLatin1String("Azure Tonic")) {
            ComputerPlayAzureTonic(mat, i);
        }
    }
}

void playTwinFang(GameMat& mat, const Challenger::TwinFang& fang) {
    RevealComputerMagic(mat, fang.magicSlot);
    sweepMonster(mat, fang.ownFirst, Caster::Computer, false);
    sweepMonster(mat, fang.ownSecond, Caster::Computer, false);
    sweepMonster(mat, fang.target, Caster::Computer, true);
    discardComputerMagic(mat, fang.magicSlot, LogSelect::Yes);
}

int weakCount(const GameMat& mat) {
    int count = 0;
    for (int i = 0; i < 5; ++i) {
        count += isWeakHandCard(mat, i) ? 1 : 0;
    }
    return count;
}

int slotNamed(const GameMat& mat, const char* name) {
    for (int s = 0; s < 5; ++s) {
        if (!GameMat::isEmptySlot(mat.P2PicMagicZone[s]) &&
            mat.cardText(mat.P2Deck, mat.P2MagicRow[s], column::kName) == QLatin1String(name)) {
            return s;
        }
    }
    return -1;
}

// The sweeping cards first, so that the monsters placed afterwards survive them; then a hand
// of weak cards makes room for better ones.
void playMassMagic(GameMat& mat) {
    if (const auto pit = think(mat, [](const Challenger& c) { return c.umbralPit(); })) {
        PlayUmbralPit(mat, *pit, Caster::Computer);
    }
    if (const auto fang = think(mat, [](const Challenger& c) { return c.twinFang(); })) {
        playTwinFang(mat, *fang);
    }
    const int weak = weakCount(mat);
    const int purge = slotNamed(mat, "Hand Purge");
    if (weak >= kWeakCardsNeeded && slotNamed(mat, "The_Merry_Casket") >= 0) {
        ComputerPlayMerryCasket(mat);
    } else if (weak >= kWeakCardsToPurge && purge >= 0) {
        PlayHandPurge(mat, purge, Caster::Computer);
    }
}

// `stalled`: nothing else changed in this turn; one attack is made in any case.
void attack(GameMat& mat, bool stalled) {
    std::array<bool, 5> fought{};
    while (gameOn(mat)) {
        const auto choice =
            think(mat, [&](const Challenger& c) { return c.nextAttack(fought, stalled); });
        if (!choice) {
            return;
        }
        stalled = false;
        fought[choice->mine] = true;
        if (choice->switchFirst) {
            showComputerMonster(mat, choice->mine);
        }
        qCDebug(lcChallenger) << "computer slot" << choice->mine << "attacks human slot"
                              << choice->theirs;
        mat.P2OptAttack[choice->mine]->setSelected(true);
        P1CmdAttack_Click(mat, choice->theirs);
        mat.scheduler.pause(timings::kAfterAttack);
    }
}

void placeCards(GameMat& mat, bool stalled) {
    for (int j = 0; j < 5; ++j) {
        if (GameMat::hasPicture(mat.P2PicCard[j]) && mat.isMagic(mat.P2Deck, mat.P2HandRow[j])) {
            placeComputerMagic(mat, j);
        }
    }
    const auto chosen =
        think(mat, [stalled](const Challenger& c) { return c.placements(stalled); });
    for (const Challenger::Placement& placement : chosen) {
        placeComputerMonster(mat, placement.handSlot, placement.faceUp);
    }
}

}  // namespace

void ChallengerPlaceCards(GameMat& mat) {
    placeCards(mat, false);
}

// A turn that leaves the mat as it was would let the duel stand still: the computer then fields
// a monster or attacks in any case.
void ChallengerTurn(GameMat& mat) {
    const QStringList before = matSnapshot(mat);
    playDirectMagic(mat);
    playMassMagic(mat);
    placeCards(mat, false);
    if (matSnapshot(mat) == before) {
        placeCards(mat, true);
    }
    attack(mat, matSnapshot(mat) == before);
    if (mat.onComputerThinking) {
        mat.onComputerThinking(mat.ThinkingNs);
    }
    mat.ThinkingNs = 0;
}

}  // namespace zarnok
