// SPDX-License-Identifier: GPL-3.0-or-later

// Seats the Challenging opponent: its placement and its turn, and the memory of what it saw.
#pragma once

namespace zarnok {

class GameMat;

void installChallenging(GameMat& mat);

}  // namespace zarnok
