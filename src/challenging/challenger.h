// SPDX-License-Identifier: GPL-3.0-or-later

// The Challenging opponent's mind: given what its seat sees, it weighs the moves the rules give
// the computer and picks the one worth most. A face-down human monster it has not seen is
// weighed as each card of the collection it could be, so its choices are the expected best over
// every card the human might hold there; nothing it reads comes from hidden cards.
#pragma once

#include <optional>
#include <vector>

#include "challenging/observation.h"

namespace zarnok {

class Challenger {
public:
    explicit Challenger(const Observation& seen);

    struct Placement {
        int handSlot;
        bool faceUp;
    };
    struct Attack {
        int mine, theirs;
        bool switchFirst;  // the monster lies face down and is shown face up to attack
    };
    struct TwinFang {
        int magicSlot, ownFirst, ownSecond, target;
    };

    // Monsters of the hand to field now, strongest first. A turn that would otherwise change
    // nothing (`stalled`) fields the strongest monster in any case.
    std::vector<Placement> placements(bool stalled = false) const;
    // The most rewarding attack still open, if any is worth making; `fought` marks the
    // computer's monsters that have attacked this turn. A turn that changed nothing takes the
    // least costly attack instead, so that a duel never stands still.
    std::optional<Attack> nextAttack(const std::array<bool, 5>& fought, bool stalled = false) const;
    // The magic slot of an Umbral_Pit worth playing: the human's row is worth clearly more.
    std::optional<int> umbralPit() const;
    std::optional<TwinFang> twinFang() const;

    // What a battle is worth to the computer, its value against the target's: the life the loser
    // loses and the monsters destroyed. Averaged over the cards an unseen target may be.
    double attackWorth(qint64 value, const SeenCard& attacker, int target) const;

private:
    double worth(const SeenCard& card) const;  // a monster's weight on the mat
    double rowWorth(const std::array<SeenCard, 5>& row) const;
    qint64 strongestThreat() const;  // the human's strongest attack in sight
    bool fieldFaceUp(const SeenCard& card) const;
    std::optional<int> magicSlot(const char* name) const;

    const Observation& seen_;
    double unseenWorth_ = 0;
};

}  // namespace zarnok
