// The card values the computer reasons with, as 16-bit whole numbers. A value that is missing,
// not a number or outside -32768..32767 stops the computer's reasoning with a GameError that
// names the card, which the event boundary shows to the player.
#pragma once

#include <QtGlobal>

#include "duel/game_mat.h"

namespace zarnok {

// Column `col` (attack or defence) of a deck row.
qint16 computerCardValue(const GameMat& mat, const Deck& deck, int row, int col);

// The battle value of a monster slot as the computer compares it.
qint16 humanBattleValue(const GameMat& mat, int slot);
qint16 computerBattleValue(const GameMat& mat, int slot);

// A computer hand slot holding a monster card whose attack is at most AiStrongLimit.
bool isWeakHandCard(const GameMat& mat, int handSlot);

}  // namespace zarnok
