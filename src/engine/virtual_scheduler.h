// SPDX-License-Identifier: GPL-3.0-or-later

// Time for tests, benchmarks and the headless driver: a virtual clock and a queue of due timers
// and queued events. A pause advances the clock and fires what falls due, in time order, so a
// whole duel with its animations runs in milliseconds and the same way for the same seed.
#pragma once

#include <QHash>
#include <map>
#include <optional>
#include <utility>

#include "scheduler.h"

namespace zarnok {

class VirtualScheduler : public Scheduler {
public:
    // Thrown out of a pause or a modal wait that runs past the deadline: the game did not come
    // back to waiting for input in time. Not an error the game reports: it ends the run.
    struct DeadlinePassed {
        qint64 atMs;
    };
    // Past this much virtual time with no game timer running, a pause jumps to the next queued
    // event or to its end: the background (the music, the scrolling title) resumes where it
    // stood.
    static constexpr qint64 kIdleJumpMs = 3600 * 1000;
    // The clock's end, far from any overflow of what is added to it.
    static constexpr qint64 kEndOfTimeMs = qint64{1} << 60;

    void pause(double seconds) override;
    bool waitUntil(const std::function<bool()>& done) override;
    void post(std::function<void()> work) override;
    qint64 elapsedMs() const override { return now_; }
    void startTimer(Timer& timer, int intervalMs) override;
    void stopTimer(Timer& timer) override;

    // Scripted input: `work` runs as an event at the given virtual time from now. Background
    // work (the end of a song) keeps no duel waiting.
    void postAfter(qint64 delayMs, std::function<void()> work, bool background = false);
    // Input from outside the game at that time from now, as a window delivers it: not a game
    // event of its own (a close at rest finds the game at rest), the input makes its events.
    void postInput(qint64 delayMs, std::function<void()> deliver);
    // Advances to `untilMs`, firing everything due up to then (used by pause).
    void advanceTo(qint64 untilMs);
    // Whether anything but background work is queued: a game timer runs or an event is due.
    bool isBusy() const;
    // On virtual time, input comes only as a queued event.
    bool isInputQueued() const override;

    // Nothing may fall due after `atMs`, nor may more than `maxEvents` run before then; nullopt
    // lifts the deadline. Breaking it throws DeadlinePassed.
    void setDeadline(std::optional<qint64> atMs, qint64 maxEvents = 0);
    std::optional<qint64> deadline() const { return deadline_; }
    // Told each time the duel's time moves on: a game event falls due or a pause ends. A test
    // closes the game at each of these moments.
    void setMomentWatcher(std::function<void()> watcher) { momentWatcher_ = std::move(watcher); }

private:
    struct Entry {
        Timer* timer = nullptr;  // a timer tick, or
        quint64 generation = 0;
        std::function<void()> work;  // queued work
        bool background = false;
        bool input = false;  // delivered outside any game event
    };
    using Key = std::pair<qint64, quint64>;  // due time, order of arrival

    bool runNext(qint64 limitMs);
    void runTimer(Timer& timer, qint64 due, quint64 generation);
    bool isLive(const Entry& entry) const;
    bool isGameTimerRunning() const;
    qint64 nextEventDue() const;  // kEndOfTimeMs when none is queued
    void jumpIdle(qint64 untilMs);
    void noteMoment() const;

    qint64 now_ = 0;
    quint64 arrivals_ = 0;
    std::map<Key, Entry> queue_;
    QHash<Timer*, quint64> generations_;
    std::optional<qint64> deadline_;
    qint64 eventsLeft_ = 0;
    std::function<void()> momentWatcher_;
};

}  // namespace zarnok
