// SPDX-License-Identifier: GPL-3.0-or-later

// Installs into the mat's controls the reactions of the computer's turn.
#pragma once

namespace zarnok {

class GameMat;

void installComputer(GameMat& mat);

}  // namespace zarnok
