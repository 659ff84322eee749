// SPDX-License-Identifier: GPL-3.0-or-later

// The Challenging opponent's look ahead. What its seat cannot see (the values under the human's
// face-down monsters, the hand he will hold next turn) is sampled from the cards not yet seen,
// a fixed number of times, from a seed made of the position alone. Each candidate turn (which
// monsters of the hand to field and how, which attacks to make) is played out in every sample,
// followed by the human's answer that hurts the computer most in that sample
// (challenging/human_reply.h). The turn with the best average is chosen.
#pragma once

#include <optional>
#include <vector>

#include "challenging/duel_model.h"
#include "challenging/observation.h"

namespace zarnok {

struct Placement {
    int handSlot;
    bool faceUp;
};
struct Attack {
    int mine, theirs;
};

struct TurnPlan {
    std::vector<Placement> placements;
    std::vector<Attack> attacks;
};

// What a plan may hold: monsters to field (at the first deal, which the human answers), monsters
// and then attacks (the computer's turn), or attacks alone (once its monsters are fielded).
enum class Phase { Placing, Turn, Attacking };

class TurnPlanner {
public:
    // `fought`: the computer's monsters that have attacked this turn already.
    TurnPlanner(const Observation& seen, const std::array<bool, 5>& fought = {});

    // The best plan for the phase; with `mustAct` it fields a monster or attacks, whatever it
    // costs. It attacks a stronger face-up monster only when no other plan is left, and fields a
    // monster face up before a stronger face-up one only when that is the least bad plan.
    TurnPlan best(Phase phase, bool mustAct = false) const;

private:
    struct World {
        model::Board board;
        std::vector<model::Fighter> hand;  // the human's next hand, its monsters strongest first
    };

    void sampleWorlds();
    void place(model::Board& board, const TurnPlan& plan) const;
    double score(const TurnPlan& plan) const;
    double value(const model::Board& board) const;
    double play(const World& world, const TurnPlan& plan) const;
    std::vector<TurnPlan> placementChoices(Phase phase) const;
    bool sureLoss(const model::Board& board, const Attack& attack) const;
    bool exposes(const TurnPlan& plan) const;
    bool strongestFirst(const TurnPlan& plan) const;
    void addAttacks(TurnPlan& plan, double& planScore, bool mustAct, bool allowSureLoss) const;
    std::optional<TurnPlan> bestPlan(Phase phase, bool mustAct, bool allowSureLoss) const;

    const Observation& seen_;
    std::array<bool, 5> fought_;
    model::Board start_;
    std::vector<World> worlds_;
};

}  // namespace zarnok
