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
// One monster of a side (`human` or the computer's) to its owner's graveyard with its log line,
// as a card of `caster` sends it; the slot's attack control closes.
void sweepMonster(GameMat& mat, int i, Caster caster, bool human);

}  // namespace zarnok
