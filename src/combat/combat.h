// SPDX-License-Identifier: GPL-3.0-or-later

// Installs into the mat's controls the reactions of target choice, the battle routine and the
// battle window.
#pragma once

namespace zarnok {

class GameMat;

void installCombat(GameMat& mat);

}  // namespace zarnok
