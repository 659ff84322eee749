// The computer's half of the turn cycle: its magic plays, extra placements and attacks.
#pragma once

namespace zarnok {

class GameMat;

void ComputerTurn(GameMat& mat);

}  // namespace zarnok
