// SPDX-License-Identifier: GPL-3.0-or-later

// The ways a session ends the game besides its close button: a terminate, hang-up or interrupt
// signal (the session ends, `kill`, Ctrl+C) closes it as its close button does, so that it writes
// its settings and keeps the duel on the way out; more signals meanwhile change nothing. A lost
// display ends the program from inside Qt: the duel is kept on that way out too.
#pragma once

#include <QObject>
#include <functional>

namespace zarnok {

// From now on SIGTERM, SIGHUP and SIGINT call `close` once, on the event loop of `parent`'s
// thread.
void closeOnTerminateSignal(QObject* parent, std::function<void()> close);

// `keep` runs should the program exit (std::exit) before `keep` is replaced or cleared (with
// nullptr); it must not need the display.
void keepAtUnexpectedExit(std::function<void()> keep);

}  // namespace zarnok
