// SPDX-License-Identifier: GPL-3.0-or-later

// Installs into the mat's controls the reactions of the human's drags, slot menus and hover
// inspection.
#pragma once

namespace zarnok {

class GameMat;

void installPlayer(GameMat& mat);

}  // namespace zarnok
