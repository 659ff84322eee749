// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/turn_planner.h"

#include "challenging/human_reply.h"

#include <algorithm>
#include <limits>
#include <random>

namespace zarnok {

namespace {

using model::Board;
using model::Fighter;
using model::Side;

// How many samples of the hidden cards each decision weighs.
constexpr int kWorlds = 16;
// A destroyed monster counts for this much of its worth besides the life points.
constexpr double kMonsterWeight = 0.15;
// A monster still on the mat after the human's answer counts for this much of its worth above
// kBaseWorth: it may fight in the turns to come.
constexpr double kPresence = 0.5;
constexpr double kBaseWorth = 1500;
// Ending the duel outweighs any life points.
constexpr double kWin = 1e6;
constexpr int kHandSize = 5;
// A turn that must move fields no monster face up before a stronger face-up one while a quiet
// plan costs at most this much more: a strong defender face down, not a monster to be eaten.
constexpr double kForcedQuietMargin = 400;

// FNV-1a over everything the seat sees: the same position always draws the same samples.
class PositionHash {
public:
    void add(qint64 value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ static_cast<quint64>((value >> (8 * byte)) & 0xff)) * 1099511628211ULL;
        }
    }
    void add(const SeenCard& card) {
        for (const qint64 value :
             {qint64(card.present), qint64(card.magic), qint64(card.faceDown), qint64(card.known),
              qint64(card.usable), card.attack, card.defense}) {
            add(value);
        }
    }
    quint64 value() const { return hash_; }

private:
    quint64 hash_ = 14695981039346656037ULL;
};

quint64 seedOf(const Observation& seen) {
    PositionHash hash;
    for (const auto* row : {&seen.hand, &seen.mine, &seen.theirs}) {
        for (const SeenCard& card : *row) {
            hash.add(card);
        }
    }
    for (int i = 0; i < 5; ++i) {
        for (const QChar letter : seen.myMagic[i]) {
            hash.add(letter.unicode());
        }
        hash.add(seen.theirAttackable[i]);
    }
    for (const qint64 value : {qint64(seen.theirMagicCount), qint64(seen.theirHandCount),
                               seen.myLife, seen.theirLife, qint64(seen.unseenMagic)}) {
        hash.add(value);
    }
    for (const auto& [attack, defense] : seen.unseen) {
        hash.add(attack);
        hash.add(defense);
    }
    return hash.value();
}

Fighter fighterOf(const SeenCard& card) {
    Fighter fighter;
    fighter.present = card.present;
    fighter.faceDown = card.faceDown;
    fighter.usable = card.usable;
    fighter.attack = card.attack;
    fighter.defense = card.defense;
    return fighter;
}

Fighter unseenFighter(const std::pair<qint64, qint64>& card, bool faceDown) {
    Fighter fighter;
    fighter.present = true;
    fighter.faceDown = faceDown;
    fighter.attack = card.first;
    fighter.defense = card.second;
    fighter.ready = true;
    return fighter;
}

double presence(const Fighter& fighter) {
    return fighter.present ? static_cast<double>(fighter.worth()) - kBaseWorth : 0.0;
}

}  // namespace

TurnPlanner::TurnPlanner(const Observation& seen, const std::array<bool, 5>& fought)
    : seen_(seen), fought_(fought) {
    for (int i = 0; i < 5; ++i) {
        start_.mine[i] = fighterOf(seen.mine[i]);
        start_.theirs[i] = fighterOf(seen.theirs[i]);
        start_.theirs[i].target = seen.theirs[i].present && seen.theirAttackable[i];
        start_.theirs[i].ready = seen.theirs[i].present;
    }
    start_.myLife = seen.myLife;
    start_.theirLife = seen.theirLife;
    sampleWorlds();
}

void TurnPlanner::sampleWorlds() {
    std::mt19937_64 random(seedOf(seen_));
    for (int w = 0; w < kWorlds; ++w) {
        World world{start_, {}};
        std::vector<std::pair<qint64, qint64>> pool = seen_.unseen;
        for (int i = 0; i < 5; ++i) {
            Fighter& card = world.board.theirs[i];
            if (!seen_.theirs[i].present || seen_.theirs[i].known || pool.empty()) {
                continue;
            }
            const size_t pick = random() % pool.size();
            const bool target = card.target;
            card = unseenFighter(pool[pick], true);
            card.target = target;
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        int magic = seen_.unseenMagic;
        for (int c = 0; c < kHandSize && !pool.empty(); ++c) {
            const size_t pick = random() % (pool.size() + static_cast<size_t>(magic));
            if (pick >= pool.size()) {
                --magic;
                continue;
            }
            const auto& card = pool[pick];
            world.hand.push_back(unseenFighter(card, card.second > card.first));
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        std::stable_sort(world.hand.begin(), world.hand.end(),
                         [](const Fighter& a, const Fighter& b) { return a.worth() > b.worth(); });
        worlds_.push_back(std::move(world));
    }
}

// The plan's monsters onto the first empty slots, as the game places them.
void TurnPlanner::place(Board& board, const TurnPlan& plan) const {
    for (const Placement& placement : plan.placements) {
        const int slot = model::firstEmpty(board.mine);
        if (slot >= 0) {
            board.mine[slot] = fighterOf(seen_.hand[placement.handSlot]);
            board.mine[slot].faceDown = !placement.faceUp;
        }
    }
}

// The life points both sides lost, the monsters they lost and those still standing.
double TurnPlanner::value(const Board& board) const {
    double value =
        static_cast<double>((start_.theirLife - board.theirLife) - (start_.myLife - board.myLife)) +
        kMonsterWeight * static_cast<double>(board.destroyedWorth);
    for (int i = 0; i < 5; ++i) {
        value += kPresence * (presence(board.mine[i]) - presence(board.theirs[i]));
    }
    if (board.decided) {
        value += board.theirLife <= 0 ? kWin : -kWin;
    }
    return value;
}

// The plan played out, then the human's answer that hurts the computer most.
double TurnPlanner::play(const World& world, const TurnPlan& plan) const {
    Board board = world.board;
    place(board, plan);
    for (const Attack& attack : plan.attacks) {
        Fighter& mine = board.mine[attack.mine];
        if (!mine.present || !board.theirs[attack.theirs].present ||
            !board.theirs[attack.theirs].target) {
            continue;
        }
        mine.faceDown = false;
        model::fight(board, Side::Computer, attack.mine, attack.theirs);
        board.theirs[attack.theirs].target = false;
        if (board.decided) {
            return value(board);
        }
    }
    double worst = std::numeric_limits<double>::infinity();
    for (const model::Reply reply : model::kReplies) {
        Board answered = board;
        model::humanAnswers(answered, world.hand, reply);
        worst = std::min(worst, value(answered));
    }
    return worst;
}

double TurnPlanner::score(const TurnPlan& plan) const {
    double sum = 0;
    for (const World& world : worlds_) {
        sum += play(world, plan);
    }
    return sum / static_cast<double>(worlds_.size());
}

// Every way to field the hand's monsters: each stays, goes face up or goes face down, as long
// as the row has room.
std::vector<TurnPlan> TurnPlanner::placementChoices(Phase phase) const {
    std::vector<int> monsters;
    for (int j = 0; j < 5 && phase != Phase::Attacking; ++j) {
        const SeenCard& card = seen_.hand[j];
        if (card.present && !card.magic && card.usable) {
            monsters.push_back(j);
        }
    }
    const int free = static_cast<int>(std::count_if(seen_.mine.begin(), seen_.mine.end(),
                                                    [](const SeenCard& c) { return !c.present; }));
    std::vector<TurnPlan> choices{TurnPlan{}};
    for (const int j : monsters) {
        const size_t before = choices.size();
        for (size_t c = 0; c < before; ++c) {
            if (static_cast<int>(choices[c].placements.size()) >= free) {
                continue;
            }
            for (const bool faceUp : {true, false}) {
                TurnPlan more = choices[c];
                more.placements.push_back({j, faceUp});
                choices.push_back(std::move(more));
            }
        }
    }
    return choices;
}

// A battle the computer surely loses: the human monster stands face up and beats the attacker.
// A known face-down defender is no such gift: a battle against it costs only the difference to
// its defence, often less than the answer of a stronger monster would. With the human's life
// points already gone, any battle wins the duel: its end check decides it.
bool TurnPlanner::sureLoss(const Board& board, const Attack& attack) const {
    const SeenCard& defender = seen_.theirs[attack.theirs];
    return seen_.theirLife > 0 && defender.present && !defender.faceDown &&
           defender.attack > board.mine[attack.mine].attack;
}

// A monster fielded face up where a face-up human monster beats it, unless the plan's attacks
// surely destroy that monster first.
bool TurnPlanner::exposes(const TurnPlan& plan) const {
    Board placed = start_;
    place(placed, plan);
    for (int j = 0; j < 5; ++j) {
        const SeenCard& threat = seen_.theirs[j];
        const bool destroyed = std::any_of(plan.attacks.begin(), plan.attacks.end(), [&](auto a) {
            return a.theirs == j && placed.mine[a.mine].attack > threat.attack;
        });
        if (!threat.present || threat.faceDown || destroyed) {
            continue;
        }
        for (const Placement& placement : plan.placements) {
            const SeenCard& card = seen_.hand[placement.handSlot];
            if (placement.faceUp && card.attack < threat.attack) {
                return true;
            }
        }
    }
    return false;
}

// Each monster the plan fields is the hand's strongest in its mode: no monster left in the hand
// has a higher attack than one fielded face up, nor a higher defence than one fielded face down.
bool TurnPlanner::strongestFirst(const TurnPlan& plan) const {
    const auto fielded = [&plan](int j) {
        return std::any_of(plan.placements.begin(), plan.placements.end(),
                           [j](const Placement& p) { return p.handSlot == j; });
    };
    for (const Placement& placement : plan.placements) {
        const SeenCard& chosen = seen_.hand[placement.handSlot];
        for (int j = 0; j < 5; ++j) {
            const SeenCard& card = seen_.hand[j];
            const bool stronger =
                placement.faceUp ? card.attack > chosen.attack : card.defense > chosen.defense;
            if (card.present && !card.magic && card.usable && !fielded(j) && stronger) {
                return false;
            }
        }
    }
    return true;
}

// Attacks one at a time, each the one that raises the plan's worth most, while any does.
void TurnPlanner::addAttacks(TurnPlan& plan, double& planScore, bool mustAct,
                             bool allowSureLoss) const {
    Board placed = start_;
    place(placed, plan);
    std::array<bool, 5> used = fought_;
    for (;;) {
        double bestScore =
            mustAct && plan.attacks.empty() ? -std::numeric_limits<double>::infinity() : planScore;
        std::optional<Attack> best;
        for (int k = 0; k < 5; ++k) {
            if (!placed.mine[k].present || !placed.mine[k].usable || used[k]) {
                continue;
            }
            for (int j = 0; j < 5; ++j) {
                if (!placed.theirs[j].target || (!allowSureLoss && sureLoss(placed, {k, j}))) {
                    continue;
                }
                TurnPlan more = plan;
                more.attacks.push_back({k, j});
                const double value = score(more);
                if (value > bestScore) {
                    bestScore = value;
                    best = Attack{k, j};
                }
            }
        }
        if (!best) {
            return;
        }
        plan.attacks.push_back(*best);
        used[best->mine] = true;
        planScore = bestScore;
    }
}

// A sure loss only when no other plan does what the phase asks.
TurnPlan TurnPlanner::best(Phase phase, bool mustAct) const {
    if (auto plan = bestPlan(phase, mustAct, false)) {
        return *plan;
    }
    return bestPlan(phase, mustAct, true).value_or(TurnPlan{});
}

// With `mustAct` the plan fields a monster or attacks; a turn that moves only because it must
// fields the hand's strongest monsters, never a weaker one in their place. A monster goes face up
// before a stronger face-up one only when that is the least bad plan: a quiet plan worth as much
// comes first; in a turn that moves only because it must, one worth a little less does too.
std::optional<TurnPlan> TurnPlanner::bestPlan(Phase phase, bool mustAct, bool allowSureLoss) const {
    std::optional<TurnPlan> best, quiet;
    double bestScore = -std::numeric_limits<double>::infinity();
    double quietScore = bestScore;
    for (TurnPlan& plan : placementChoices(phase)) {
        if (mustAct && !strongestFirst(plan)) {
            continue;
        }
        double value = score(plan);
        if (phase != Phase::Placing) {
            addAttacks(plan, value, mustAct && plan.placements.empty(), allowSureLoss);
        }
        if (mustAct && plan.placements.empty() && plan.attacks.empty()) {
            continue;
        }
        if (value > quietScore && !exposes(plan)) {
            quietScore = value;
            quiet = plan;
        }
        if (value > bestScore) {
            bestScore = value;
            best = std::move(plan);
        }
    }
    return quiet && quietScore >= bestScore - (mustAct ? kForcedQuietMargin : 0) ? quiet : best;
}

}  // namespace zarnok
