// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's half of the turn cycle: it weighs both sides' monsters, plays its magic cards,
// places more cards when its hand is weak, turns one defender to attack, and attacks.
#pragma once

namespace zarnok {

class GameMat;

void ComputerTurn(GameMat& mat);

}  // namespace zarnok
