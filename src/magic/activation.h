// SPDX-License-Identifier: GPL-3.0-or-later

// The human's activation of a magic card: the card's name (carddb/magic_cards.h) picks its
// effect from the effect table; every effect ends by discarding the activated card to the human's
// graveyard.
#pragma once

#include <QString>

namespace zarnok {

class GameMat;

// "Initiate!" of magic slot `slot`. Ignored while another activation, a deal or the computer's
// turn runs (DealReady false) and while a graveyard selection panel is open.
void P1CmdInitiate_Click(GameMat& mat, int slot);

void PlayEmberfall(GameMat& mat, int slot);
void PlayStormcall(GameMat& mat, int slot);
void PlayAzureTonic(GameMat& mat, int slot);

// The activated card goes to the human's graveyard with its picture and description; the slot
// is emptied and its "Initiate!" button disabled and hidden.
void discardActivatedCard(GameMat& mat, int slot);
// The same, after the battle-log line that names the duelist and the card.
void logAndDiscardActivatedCard(GameMat& mat, int slot);

// The graveyard text of a magic card whose name has no effect.
inline const QString kNoCardFunction =
    QStringLiteral("Could not find Magic/Trap card function.  Discarding into graveyard.");

}  // namespace zarnok
