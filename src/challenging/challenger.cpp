// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/challenger.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zarnok {

namespace {

// A destroyed monster counts for this much of its worth besides the life points.
constexpr double kMonsterWeight = 0.5;
// A face-up monster must reach this attack (or beat every human attack in sight) to be fielded.
constexpr qint64 kFaceUpFloor = 1800;
// A monster is fielded face down when its defence holds this well.
constexpr qint64 kFaceDownFloor = 1900;
// Umbral_Pit is played when the human's row outweighs the computer's by this much.
constexpr double kPitMargin = 1200;
// Twin-Fang_Strike gives two monsters for one only when the two are worth this little.
constexpr double kFangTrade = 1.0;
// An attack is made when it is worth more than this.
constexpr double kAttackFloor = 0.0;

double battle(qint64 mine, qint64 theirs, double myWorth, double theirWorth) {
    if (mine > theirs) {
        return static_cast<double>(mine - theirs) + kMonsterWeight * theirWorth;
    }
    if (mine < theirs) {
        return -static_cast<double>(theirs - mine) - kMonsterWeight * myWorth;
    }
    return kMonsterWeight * (theirWorth - myWorth);
}

}  // namespace

Challenger::Challenger(const Observation& seen) : seen_(seen) {
    double sum = 0;
    for (const auto& [attack, defense] : seen_.unseen) {
        sum += static_cast<double>(std::max(attack, defense));
    }
    unseenWorth_ = seen_.unseen.empty() ? 0 : sum / static_cast<double>(seen_.unseen.size());
}

double Challenger::worth(const SeenCard& card) const {
    if (!card.present) {
        return 0;
    }
    if (!card.known) {
        return unseenWorth_;
    }
    return static_cast<double>(std::max(card.attack, card.defense));
}

double Challenger::rowWorth(const std::array<SeenCard, 5>& row) const {
    return std::accumulate(row.begin(), row.end(), 0.0,
                           [this](double sum, const SeenCard& card) { return sum + worth(card); });
}

qint64 Challenger::strongestThreat() const {
    qint64 threat = 0;
    for (const SeenCard& card : seen_.theirs) {
        if (card.present && card.known && !card.faceDown) {
            threat = std::max(threat, card.attack);
        }
    }
    return threat;
}

double Challenger::attackWorth(qint64 value, const SeenCard& attacker, int target) const {
    const SeenCard& card = seen_.theirs[target];
    const double own = worth(attacker);
    if (card.known) {
        if (!card.usable) {
            return -1;  // a battle with no outcome
        }
        return battle(value, card.faceDown ? card.defense : card.attack, own, worth(card));
    }
    if (seen_.unseen.empty()) {
        return -1;
    }
    double sum = 0;
    for (const auto& [attack, defense] : seen_.unseen) {
        sum += battle(value, defense, own, static_cast<double>(std::max(attack, defense)));
    }
    return sum / static_cast<double>(seen_.unseen.size());
}

// Face up when it can fight what the human shows: a weaker one would only feed his attacks.
bool Challenger::fieldFaceUp(const SeenCard& card) const {
    if (card.attack < card.defense && card.defense >= kFaceDownFloor) {
        return false;
    }
    if (card.attack >= std::max(kFaceUpFloor, strongestThreat())) {
        return true;
    }
    return false;
}

std::vector<Challenger::Placement> Challenger::placements(bool stalled) const {
    std::vector<int> order;
    for (int j = 0; j < 5; ++j) {
        if (seen_.hand[j].present && !seen_.hand[j].magic && seen_.hand[j].usable) {
            order.push_back(j);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return worth(seen_.hand[a]) > worth(seen_.hand[b]); });
    int free = static_cast<int>(std::count_if(seen_.mine.begin(), seen_.mine.end(),
                                              [](const SeenCard& c) { return !c.present; }));
    std::vector<Placement> chosen;
    for (const int j : order) {
        const SeenCard& card = seen_.hand[j];
        if (free == 0) {
            break;
        }
        if (fieldFaceUp(card)) {
            chosen.push_back({j, true});
        } else if (card.defense >= kFaceDownFloor || (stalled && chosen.empty())) {
            chosen.push_back({j, card.attack > card.defense});
        } else {
            continue;
        }
        --free;
    }
    return chosen;
}

std::optional<Challenger::Attack> Challenger::nextAttack(const std::array<bool, 5>& fought,
                                                         bool stalled) const {
    std::optional<Attack> best;
    double bestWorth = stalled ? -std::numeric_limits<double>::infinity() : kAttackFloor;
    for (int k = 0; k < 5; ++k) {
        const SeenCard& mine = seen_.mine[k];
        if (!mine.present || !mine.usable || fought[k]) {
            continue;
        }
        for (int j = 0; j < 5; ++j) {
            if (!seen_.theirs[j].present || !seen_.theirAttackable[j]) {
                continue;
            }
            const double value = attackWorth(mine.attack, mine, j);
            if (value > bestWorth) {
                bestWorth = value;
                best = Attack{k, j, mine.faceDown};
            }
        }
    }
    return best;
}

std::optional<int> Challenger::magicSlot(const char* name) const {
    for (int s = 0; s < 5; ++s) {
        if (seen_.myMagic[s] == QLatin1String(name)) {
            return s;
        }
    }
    return std::nullopt;
}

std::optional<int> Challenger::umbralPit() const {
    const auto slot = magicSlot("Umbral_Pit");
    if (slot && rowWorth(seen_.theirs) - rowWorth(seen_.mine) >= kPitMargin) {
        return slot;
    }
    return std::nullopt;
}

// Two of the computer's weakest monsters for a human monster none of its monsters can beat.
std::optional<Challenger::TwinFang> Challenger::twinFang() const {
    const auto slot = magicSlot("Twin-Fang_Strike");
    std::vector<int> own;
    qint64 ownBest = 0;
    for (int k = 0; k < 5; ++k) {
        if (seen_.mine[k].present) {
            own.push_back(k);
            ownBest = std::max(ownBest, seen_.mine[k].attack);
        }
    }
    if (!slot || own.size() < 2) {
        return std::nullopt;
    }
    std::stable_sort(own.begin(), own.end(),
                     [this](int a, int b) { return worth(seen_.mine[a]) < worth(seen_.mine[b]); });
    const double sacrifice = worth(seen_.mine[own[0]]) + worth(seen_.mine[own[1]]);
    std::optional<TwinFang> best;
    double bestWorth = 0;
    for (int j = 0; j < 5; ++j) {
        const SeenCard& target = seen_.theirs[j];
        const qint64 value = target.faceDown ? target.defense : target.attack;
        if (target.present && target.known && value > ownBest && worth(target) > bestWorth &&
            sacrifice <= kFangTrade * worth(target)) {
            bestWorth = worth(target);
            best = TwinFang{*slot, own[0], own[1], j};
        }
    }
    return best;
}

}  // namespace zarnok
