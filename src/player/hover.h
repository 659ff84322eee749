// SPDX-License-Identifier: GPL-3.0-or-later

// Card inspection on hover: the zone under the mouse shows its card text in LabCardDesc, the
// mat's zones draw the frame ShpCardBorder round themselves, and the zones a card can be dragged
// from show the drag pointer when a drag is possible. The description goes on showing the last
// zone as it is now: a card drawn into it, revealed or gone shows at once, as the large picture
// beside the mat does.
#pragma once

#include <QList>

namespace zarnok {

class Control;
class GameMat;

// The zones whose card the description shows on hover.
QList<Control*> describedZones(const GameMat& mat);

void installHover(GameMat& mat);

}  // namespace zarnok
