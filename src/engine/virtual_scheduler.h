// Time for tests, benchmarks and the headless driver: a virtual clock and a queue of due timers
// and queued events. A pause advances the clock and fires what falls due, in time order, so a
// whole duel with its animations runs in milliseconds and the same way for the same seed.
#pragma once

#include <QHash>
#include <map>
#include <utility>

#include "scheduler.h"

namespace zarnok {

class VirtualScheduler : public Scheduler {
public:
    void pause(double seconds) override;
    bool waitUntil(const std::function<bool()>& done) override;
    void post(std::function<void()> work) override;
    qint64 elapsedMs() const override { return now_; }
    void startTimer(Timer& timer, int intervalMs) override;
    void stopTimer(Timer& timer) override;

    // Scripted input: `work` runs as an event at the given virtual time from now.
    void postAfter(qint64 delayMs, std::function<void()> work);
    // Advances to `untilMs`, firing everything due up to then (used by pause).
    void advanceTo(qint64 untilMs);

private:
    struct Entry {
        Timer* timer = nullptr;  // a timer tick, or
        quint64 generation = 0;
        std::function<void()> work;  // queued work
    };
    using Key = std::pair<qint64, quint64>;  // due time, order of arrival

    bool runNext(qint64 limitMs);
    void runTimer(Timer& timer, qint64 due, quint64 generation);

    qint64 now_ = 0;
    quint64 arrivals_ = 0;
    std::map<Key, Entry> queue_;
    QHash<Timer*, quint64> generations_;
};

}  // namespace zarnok
