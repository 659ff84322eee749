// SPDX-License-Identifier: GPL-3.0-or-later

// Installs into the mat's controls the reactions of the music buttons and the music timer.
#pragma once

namespace zarnok {

class GameMat;

void installMusic(GameMat& mat);

}  // namespace zarnok
