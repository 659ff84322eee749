// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/duel_keeper.h"

#include "duel/duel_snapshot.h"
#include "duel/game_mat.h"
#include "duel/saved_duel.h"
#include "engine/scheduler.h"

namespace zarnok {

DuelKeeper::DuelKeeper(GameMat& mat) : mat_(mat) {
    for (const auto& control : mat.controls()) {
        const Control* changed = control.get();
        watches_.push_back(QObject::connect(control.get(), &Control::changed, control.get(),
                                            [this, changed] { written_.changed.insert(changed); }));
    }
    mat.scheduler.setRestWatcher([this] { leavingRest(); });
}

// The mat may outlive the keeper: its controls stop telling a keeper that is gone.
DuelKeeper::~DuelKeeper() {
    for (const QMetaObject::Connection& watch : watches_)
        QObject::disconnect(watch);
    mat_.scheduler.setRestWatcher(nullptr);
}

// A step or a drag is about to start: the duel as it stands is the one to keep should the window
// close before the game waits for input again. A close is input: when none can arrive meanwhile
// (on virtual time with none queued), the step runs out first and the duel is taken at rest,
// when it is asked for.
void DuelKeeper::leavingRest() {
    if (mat_.scheduler.mayInputArrive())
        keepAsItStands();
    else
        atRest_ = QJsonObject();
}

void DuelKeeper::keepAsItStands() {
    atRest_ = isDuelUnderway(mat_) ? takeSnapshot(mat_, &written_) : QJsonObject();
}

QJsonObject DuelKeeper::duelToKeep() {
    if (mat_.scheduler.isAtRest())
        keepAsItStands();
    return atRest_;
}

}  // namespace zarnok
