// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the playable game on a mat: every subsystem installs its reactions into the controls.
#pragma once

namespace zarnok {

class GameMat;

void installGame(GameMat& mat);

}  // namespace zarnok
