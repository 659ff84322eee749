// SPDX-License-Identifier: GPL-3.0-or-later

// Time for the player: pauses are nested event loops ended by a single-shot timer (monotonic,
// so a pause that spans midnight ends on time), timers are QTimers, the modal wait is an event
// loop that blocks until events arrive instead of spinning.
#pragma once

#include <QElapsedTimer>
#include <QHash>

#include "scheduler.h"

class QTimer;

namespace zarnok {

class QtScheduler : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    void pause(double seconds) override;
    bool waitUntil(const std::function<bool()>& done) override;
    void post(std::function<void()> work) override;
    qint64 elapsedMs() const override { return clock_.elapsed(); }
    void startTimer(Timer& timer, int intervalMs) override;
    void stopTimer(Timer& timer) override;

private:
    QElapsedTimer clock_;
    QHash<Timer*, QTimer*> timers_;
};

}  // namespace zarnok
