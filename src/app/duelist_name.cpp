// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/duelist_name.h"

#include <QTimer>

#include "app/app_settings.h"
#include "app/program.h"
#include "app/replay.h"
#include "engine/input.h"

namespace zarnok {

namespace {

// An input of its own, after the one that showed the panel.
void offerLastName(Program& program) {
    const QString name = settings::readDuelistName();
    if (name.isEmpty())
        return;
    // The zero-delay timer types the name after the input that showed the panel, as an input of
    // its own. The panel is the timer's context, so the typing is dropped if the panel is gone
    // first.
    QTimer::singleShot(0, program.mat().PicEnterName, [&program, name] {
        input::type(program.scheduler(), *program.mat().TxtDuelistName, name);
    });
}

}  // namespace

void rememberDuelistName(Program& program) {
    Control* panel = program.mat().PicEnterName;
    // offered and kept live in the lambda's own mutable copy held by the connection, so the name
    // is offered at most once and written at most once per run.
    const auto watch = [&program, panel, offered = false, kept = false]() mutable {
        // A replay neither offers nor writes: the recorded name plays and the kept one stays.
        if (replay::isReplaying(program))
            return;
        if (!offered && panel->isReachable()) {
            offered = true;
            offerLastName(program);
        }
        // The panel turning disabled after the offer is the moment to write the box's text. A
        // failed write goes to reportSettingNotSaved, which tells the player once a run.
        if (offered && !kept && !panel->isEnabled()) {
            kept = true;
            program.reportSettingNotSaved(
                settings::writeDuelistName(program.mat().TxtDuelistName->text()));
        }
    };
    QObject::connect(panel, &Control::changed, panel, watch);
}

}  // namespace zarnok
