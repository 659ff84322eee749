#include "computer/computer_turn.h"

#include "duel/game_mat.h"

namespace zarnok {

// The computer places its cards when it is dealt; its plays and attacks come here.
void ComputerTurn(GameMat&) {}

}  // namespace zarnok
