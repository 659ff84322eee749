// SPDX-License-Identifier: GPL-3.0-or-later

// The Challenging opponent at the mat: its deal's placement and its turn, through the same steps
// and pauses as the classic computer (magic, placement, attacks with the battle window). Every
// choice comes from Challenger, which sees only the observation of the computer's seat.
#pragma once

namespace zarnok {

class GameMat;

// Every magic card of the hand face down, then the monsters worth fielding.
void ChallengerPlaceCards(GameMat& mat);
void ChallengerTurn(GameMat& mat);

}  // namespace zarnok
