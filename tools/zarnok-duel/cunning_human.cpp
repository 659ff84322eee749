// SPDX-License-Identifier: GPL-3.0-or-later

// The cunning autoplay humans: they see what a person sees, hide their monsters and choose
// their fights by what they know of the collection.
#include <algorithm>
#include <numeric>

#include "engine/input.h"
#include "human_policy.h"
#include "script_dialogs.h"

namespace zarnok {

namespace {

constexpr int kAttackModeItem = 0;    // the monster slot menu's "Attack"
constexpr qint64 kStrongCard = 1900;  // the patient human fields only monsters this strong
constexpr qint64 kBaitAttack = 1500;  // the bait human attacks a card back with this much
// A destroyed monster counts for this much of its worth besides the life points.
constexpr double kMonsterWeight = 0.15;

qint64 worthOf(const std::pair<qint64, qint64>& card) {
    return std::max(card.first, card.second);
}

// What the attacker gains in one battle against a defender of known value and worth.
double battleGain(qint64 attack, qint64 attackerWorth, qint64 defence, qint64 defenderWorth) {
    const double gain = static_cast<double>(attack - defence);
    if (attack > defence) {
        return gain + kMonsterWeight * static_cast<double>(defenderWorth);
    }
    if (attack < defence) {
        return gain - kMonsterWeight * static_cast<double>(attackerWorth);
    }
    return kMonsterWeight * static_cast<double>(defenderWorth - attackerWorth);
}

}  // namespace

bool HumanPolicy::cunning() const {
    return style_ == HumanStyle::Lookahead || style_ == HumanStyle::Patient ||
           style_ == HumanStyle::Bait;
}

// After a few turns in which nothing changed, any monster: a duel must not wait forever.
bool HumanPolicy::fields(int handSlot) const {
    const int row = mat_.P1HandRow[handSlot];
    const qint64 worth = std::max(mat_.cardNumber(mat_.P1Deck, row, column::kAttack).value_or(0),
                                  mat_.cardNumber(mat_.P1Deck, row, column::kDefense).value_or(0));
    if (idleTurns_ >= kPatience) {
        return true;
    }
    switch (style_) {
        case HumanStyle::Patient:
            return worth >= kStrongCard;
        case HumanStyle::Lookahead:
            return static_cast<double>(worth) >= unseenWorth();
        default:
            return true;
    }
}

// The monsters of the collection that are neither in his hand, on his row nor face up on the
// computer's row, as (attack, defence).
std::vector<std::pair<qint64, qint64>> HumanPolicy::unseenComputerCards() const {
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        if (GameMat::hasPicture(mat_.P1PicCard[i])) {
            seen.push_back(mat_.P1HandRow[i]);
        }
        if (!GameMat::isEmptySlot(mat_.P1PicMonsterZone[i])) {
            seen.push_back(mat_.P1MonsterRow[i]);
        }
    }
    std::vector<std::pair<qint64, qint64>> unseen;
    for (int row = 0; row < std::min<int>(mat_.DeckSize, int(mat_.P1Deck.size())); ++row) {
        const auto attack = mat_.cardNumber(mat_.P1Deck, row, column::kAttack);
        const auto defense = mat_.cardNumber(mat_.P1Deck, row, column::kDefense);
        if (!mat_.isMagic(mat_.P1Deck, row) && attack && defense &&
            std::find(seen.begin(), seen.end(), row) == seen.end()) {
            unseen.emplace_back(*attack, *defense);
        }
    }
    for (int k = 0; k < 5; ++k) {
        const auto value = computerValue(k);
        const auto it = std::find_if(unseen.begin(), unseen.end(),
                                     [&](const auto& card) { return value == card.first; });
        if (value && it != unseen.end()) {
            unseen.erase(it);
        }
    }
    return unseen;
}

double HumanPolicy::unseenWorth() const {
    const auto unseen = unseenComputerCards();
    const double sum = std::accumulate(
        unseen.begin(), unseen.end(), 0.0,
        [](double total, const auto& card) { return total + static_cast<double>(worthOf(card)); });
    return unseen.empty() ? 0 : sum / static_cast<double>(unseen.size());
}

// A face-up target by its value, a card back on average over the cards it may be. The
// attacker's worth counts as its attack: that is what it risks.
double HumanPolicy::expectedGain(qint64 attack, int target) const {
    if (const auto value = computerValue(target)) {
        return battleGain(attack, attack, *value, *value);
    }
    const auto unseen = unseenComputerCards();
    double sum = 0;
    for (const auto& card : unseen) {
        sum += battleGain(attack, attack, card.second, worthOf(card));
    }
    return unseen.empty() ? 0 : sum / static_cast<double>(unseen.size());
}

// -1 when the style would rather not attack with this much.
int HumanPolicy::cunningTarget(qint64 attack) const {
    if (style_ == HumanStyle::Lookahead) {
        int best = -1;
        double bestGain = 0;
        for (int k = 0; k < 5; ++k) {
            const double gain = mat_.P2OptAttack[k]->isReachable() ? expectedGain(attack, k) : 0;
            if (gain > bestGain) {
                best = k;
                bestGain = gain;
            }
        }
        return best;
    }
    const int beaten = strongestComputerMonster(attack);
    if (beaten >= 0 || style_ == HumanStyle::Patient || attack < kBaitAttack) {
        return beaten;
    }
    for (int k = 0; k < 5; ++k) {
        if (mat_.isFaceDownP2(mat_.P2PicMonsterZone[k]) && mat_.P2OptAttack[k]->isReachable()) {
            return k;
        }
    }
    return -1;
}

// The strongest monsters first; a face-down one turns to attack mode only for a chosen target.
void HumanPolicy::cunningAttack() {
    std::vector<int> order;
    for (int j = 0; j < 5; ++j) {
        if (!GameMat::isEmptySlot(mat_.P1PicMonsterZone[j]) && mat_.P1CmdAttack[j]->isEnabled()) {
            order.push_back(j);
        }
    }
    const auto attackOf = [this](int j) {
        return mat_.cardNumber(mat_.P1Deck, mat_.P1MonsterRow[j], column::kAttack).value_or(0);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return attackOf(a) > attackOf(b); });
    for (const int j : order) {
        const int target = gameOver() ? -1 : cunningTarget(attackOf(j));
        if (target < 0) {
            continue;
        }
        Control* slot = mat_.P1PicMonsterZone[j];
        if (mat_.isFaceDownP1(slot)) {
            dialogs_.setMenuChoice(kAttackModeItem);
            input::mouseDown(mat_.scheduler, *slot, 2);
            dialogs_.setMenuChoice(-1);
        }
        if (mat_.P1CmdAttack[j]->isReachable() &&
            input::click(mat_.scheduler, *mat_.P2OptAttack[target])) {
            input::click(mat_.scheduler, *mat_.P1CmdAttack[j]);
        }
    }
}

}  // namespace zarnok
