// SPDX-License-Identifier: GPL-3.0-or-later

#include "magic/direct_effects.h"

#include "duel/game_mat.h"
#include "engine/game_error.h"

#include <array>

namespace zarnok {

namespace {

// The amounts are signed changes. Emberfall takes 800 from the opponent and Stormcall takes 300.
// AzureTonic gives both duelists 400. A side with 0 keeps its points and caption.
constexpr std::array<DirectEffect, 3> kDirectEffects{{
    {MagicCard::Emberfall, 0, -800},
    {MagicCard::Stormcall, 0, -300},
    {MagicCard::AzureTonic, 400, 400},
}};

// A side whose amount is nought keeps its caption untouched.
void addTo(LifePoints& life, int amount) {
    if (amount != 0) {
        life.set(saturatingAdd(life.points, amount));
    }
}

}  // namespace

std::span<const DirectEffect> directEffects() {
    return kDirectEffects;
}

// A linear search over the table that returns a pointer into the static array, so the result stays
// valid for the whole program.
const DirectEffect* findDirectEffect(MagicCard card) {
    for (const DirectEffect& effect : kDirectEffects) {
        if (effect.card == card) {
            return &effect;
        }
    }
    return nullptr;
}

// The caster decides which label gets which amount. For example, Emberfall cast by
// Caster::Computer gives P1Life -800 and leaves P2Life untouched.
void changeLifePoints(GameMat& mat, const DirectEffect& effect, Caster caster) {
    const bool human = caster == Caster::Human;
    addTo(mat.P1Life, human ? effect.toCaster : effect.toOpponent);
    addTo(mat.P2Life, human ? effect.toOpponent : effect.toCaster);
}

}  // namespace zarnok
