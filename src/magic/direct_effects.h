// SPDX-License-Identifier: GPL-3.0-or-later

// The three magic cards that only change life points, the same in either duelist's hand: an
// amount for the one who plays the card and one for the opponent.
#pragma once

#include <span>

#include "carddb/magic_cards.h"

namespace zarnok {

class GameMat;

enum class Caster { Human = 0, Computer = 1 };

struct DirectEffect {
    MagicCard card;
    int toCaster;
    int toOpponent;
};

// Every card that only changes life points.
std::span<const DirectEffect> directEffects();
// The effect of a direct card (MagicKind::Direct); nullptr for any other card.
const DirectEffect* findDirectEffect(MagicCard card);

// Changes the life points the effect touches, the human's label before the computer's.
void changeLifePoints(GameMat& mat, const DirectEffect& effect, Caster caster);

}  // namespace zarnok
