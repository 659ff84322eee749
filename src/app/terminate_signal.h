// SPDX-License-Identifier: GPL-3.0-or-later

// A terminate signal (the session ends, `kill`) closes the game as its close button does, so
// that it writes its settings and files on the way out; a second one ends it at once.
#pragma once

#include <QObject>
#include <functional>

namespace zarnok {

// From now on SIGTERM calls `close` on the event loop of `parent`'s thread.
void closeOnTerminateSignal(QObject* parent, std::function<void()> close);

}  // namespace zarnok
