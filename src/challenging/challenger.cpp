// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/challenger.h"

#include <algorithm>
#include <numeric>

namespace zarnok {

namespace {

// Umbral_Pit is played when the human's row outweighs the computer's by this much.
constexpr double kPitMargin = 1200;
// Twin-Fang_Strike gives two monsters for one only when the two are worth this little.
constexpr double kFangTrade = 1.0;

}  // namespace

// unseenWorth_ is the average of max(attack, defence) over the unseen monsters: (1800, 1200) and
// (500, 2000) give (1800 + 2000) / 2 = 1900. With none unseen it is 0. seen_ is a reference, so
// the Observation must outlive this object.
Challenger::Challenger(const Observation& seen) : seen_(seen) {
    double sum = 0;
    for (const auto& [attack, defense] : seen_.unseen) {
        sum += static_cast<double>(std::max(attack, defense));
    }
    unseenWorth_ = seen_.unseen.empty() ? 0 : sum / static_cast<double>(seen_.unseen.size());
}

// An empty slot weighs 0, and a face-down card never shown weighs the unseen average. A known card
// weighs the larger of its two values, whatever its mode.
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

// Matches the magic row by the card's exact name, and the lowest slot holding it wins.
std::optional<int> Challenger::magicSlot(MagicCard card) const {
    for (int s = 0; s < 5; ++s) {
        if (seen_.myMagic[s] == magicCardName(card)) {
            return s;
        }
    }
    return std::nullopt;
}

std::optional<int> Challenger::umbralPit() const {
    const auto slot = magicSlot(MagicCard::UmbralPit);
    // theirs is the human's row. A human row worth 4000 against a computer row worth 2500 leaves
    // 1500, which is at least kPitMargin, so the Pit is played.
    if (slot && rowWorth(seen_.theirs) - rowWorth(seen_.mine) >= kPitMargin) {
        return slot;
    }
    return std::nullopt;
}

// Two of the computer's weakest monsters for a human monster none of its monsters can beat.
std::optional<Challenger::TwinFang> Challenger::twinFang() const {
    const auto slot = magicSlot(MagicCard::TwinFangStrike);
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
    // The stable sort puts the two lightest own monsters first, the lower slot first on equal
    // worth; these two are the ones given up.
    std::stable_sort(own.begin(), own.end(),
                     [this](int a, int b) { return worth(seen_.mine[a]) < worth(seen_.mine[b]); });
    const double sacrifice = worth(seen_.mine[own[0]]) + worth(seen_.mine[own[1]]);
    std::optional<TwinFang> best;
    double bestWorth = 0;
    for (int j = 0; j < 5; ++j) {
        const SeenCard& target = seen_.theirs[j];
        // The target's battle value (its defence when face down) must beat every own attack, the
        // sacrificed ones included. The pair may weigh at most kFangTrade times the target: 800 +
        // 900 against a 2000 target qualifies. Of the qualifying targets the heaviest wins, the
        // lowest slot on ties.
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
