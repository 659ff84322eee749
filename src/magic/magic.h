// SPDX-License-Identifier: GPL-3.0-or-later

// Installs into the mat's controls the reactions of magic activation, its effects and the graveyard
// selection panels.
#pragma once

namespace zarnok {

class GameMat;

void installMagic(GameMat& mat);

}  // namespace zarnok
