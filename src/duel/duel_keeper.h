// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the duel a closing window leaves behind. The game is saved only as it waits for input,
// so that a duel brought back is always one the rules can reach: when the window closes in the
// middle of a step (a battle, the computer's turn), the duel is the one from just before it.
#pragma once

#include <QJsonObject>
#include <QMetaObject>
#include <vector>

#include "duel/duel_snapshot.h"

namespace zarnok {

class GameMat;

class DuelKeeper {
public:
    explicit DuelKeeper(GameMat& mat);
    ~DuelKeeper();
    DuelKeeper(const DuelKeeper&) = delete;
    DuelKeeper& operator=(const DuelKeeper&) = delete;

    // The duel to keep now; empty when none is under way.
    QJsonObject duelToKeep();

private:
    void leavingRest();
    void keepAsItStands();

    GameMat& mat_;
    QJsonObject atRest_;  // the duel as the game last waited for input
    SnapshotCache written_;
    std::vector<QMetaObject::Connection> watches_;  // the controls' changes it follows
};

}  // namespace zarnok
