// SPDX-License-Identifier: GPL-3.0-or-later

// Seats the Classic opponent: the computer plays its cards and its turn by the fixed rules.
#pragma once

namespace zarnok {

class GameMat;

void installComputer(GameMat& mat);

}  // namespace zarnok
