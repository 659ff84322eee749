// SPDX-License-Identifier: GPL-3.0-or-later

// The Challenging opponent's sweeping magic cards: whether a row is worth an Umbral_Pit, and
// which monster is worth a Twin-Fang_Strike. A face-down human monster it has not seen is
// weighed as the average card of the collection it could be; nothing it reads comes from hidden
// cards. Its monsters and attacks are planned by TurnPlanner.
#pragma once

#include <optional>

#include "carddb/magic_cards.h"
#include "challenging/observation.h"

namespace zarnok {

class Challenger {
public:
    explicit Challenger(const Observation& seen);

    struct TwinFang {
        int magicSlot, ownFirst, ownSecond, target;
    };

    // The magic slot of an Umbral_Pit worth playing: the human's row is worth clearly more.
    std::optional<int> umbralPit() const;
    std::optional<TwinFang> twinFang() const;

private:
    double worth(const SeenCard& card) const;  // a monster's weight on the mat
    double rowWorth(const std::array<SeenCard, 5>& row) const;
    std::optional<int> magicSlot(MagicCard card) const;

    const Observation& seen_;
    double unseenWorth_ = 0;
};

}  // namespace zarnok
