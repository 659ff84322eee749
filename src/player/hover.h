// SPDX-License-Identifier: GPL-3.0-or-later

// Card inspection on hover: the zone under the mouse shows its card text in LabCardDesc, the
// mat's zones draw the frame ShpCardBorder round themselves, and the zones a card can be dragged
// from show the drag pointer when a drag is possible.
#pragma once

namespace zarnok {

class GameMat;

void installHover(GameMat& mat);

}  // namespace zarnok
