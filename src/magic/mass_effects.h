// SPDX-License-Identifier: GPL-3.0-or-later

// The two magic cards that sweep whole rows, played by either duelist: Umbral_Pit sends every
// monster to its owner's graveyard, Hand Purge both hands, after which the human draws anew.
#pragma once

#include "magic/direct_effects.h"

namespace zarnok {

class GameMat;

// `slot` is the magic slot of the played card on the caster's side. The computer's card is
// shown face up first.
void PlayUmbralPit(GameMat& mat, int slot, Caster caster);
void PlayHandPurge(GameMat& mat, int slot, Caster caster);

}  // namespace zarnok
