// SPDX-License-Identifier: GPL-3.0-or-later

#include "magic/battle_log.h"

#include "duel/game_mat.h"

namespace zarnok {

// Selecting the last index, which is the item count minus one, brings the newest line into view.
// LogSelect::No leaves the selection unmoved.
void addLogLine(GameMat& mat, const QString& line, LogSelect select) {
    mat.LstBattleLog->addItem(line);
    if (select == LogSelect::Yes) {
        mat.LstBattleLog->setListIndex(mat.LstBattleLog->items().size() - 1);
    }
}

}  // namespace zarnok
