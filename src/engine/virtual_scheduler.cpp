// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtual_scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "timer.h"

namespace zarnok {

void VirtualScheduler::pause(double seconds) {
    // NaN, zero and negative pauses return at once.
    if (!(seconds > 0)) {
        return;
    }
    // However long the pause, the clock stops at its end instead of running over.
    const double room = static_cast<double>(kEndOfTimeMs - std::min(now_, kEndOfTimeMs));
    advanceTo(now_ + std::llround(std::min(seconds * 1000.0, room)));
}

void VirtualScheduler::advanceTo(qint64 untilMs) {
    const qint64 start = now_;
    while (true) {
        // Idle past the first hour: the clock jumps to the next queued event, or to the end.
        if (now_ - start >= kIdleJumpMs && !isGameTimerRunning())
            jumpIdle(std::min(untilMs, nextEventDue()));
        // runNext fires everything due up to untilMs in time order, including what the fired
        // events queue meanwhile.
        if (!runNext(untilMs))
            break;
    }
    // A target past the deadline throws even when no event fell due after it.
    if (deadline_ && untilMs > *deadline_)
        throw DeadlinePassed{untilMs};
    // runNext never moves the clock past untilMs, so this lands the clock on the target.
    now_ = std::max(now_, untilMs);
    noteMoment();
}

bool VirtualScheduler::waitUntil(const std::function<bool()>& done) {
    while (!done()) {
        // An empty queue means nothing could ever make `done` hold.
        if (!runNext(std::numeric_limits<qint64>::max())) {
            return false;
        }
    }
    return true;
}

void VirtualScheduler::post(std::function<void()> work) {
    postAfter(0, std::move(work));
}

void VirtualScheduler::postAfter(qint64 delayMs, std::function<void()> work, bool background) {
    // The arrival count breaks ties, so entries due at the same time run in the order they were
    // queued.
    queue_.emplace(Key{now_ + delayMs, arrivals_++},
                   Entry{nullptr, 0, std::move(work), background, false});
}

void VirtualScheduler::postInput(qint64 delayMs, std::function<void()> deliver) {
    queue_.emplace(Key{now_ + delayMs, arrivals_++},
                   Entry{nullptr, 0, std::move(deliver), false, true});
}

void VirtualScheduler::startTimer(Timer& timer, int intervalMs) {
    // Bumping the generation turns every tick still queued from an earlier start dead: started at
    // generation 1 and restarted at 2, the generation-1 entry is dropped when it comes up.
    const quint64 generation = ++generations_[&timer];
    queue_.emplace(Key{now_ + intervalMs, arrivals_++},
                   Entry{&timer, generation, {}, timer.isBackground(), false});
}

void VirtualScheduler::stopTimer(Timer& timer) {
    // The check keeps a timer that was never started out of the table.
    if (generations_.contains(&timer)) {
        ++generations_[&timer];
    }
}

bool VirtualScheduler::isLive(const Entry& entry) const {
    // Queued work and input are always live; a tick only while its generation is the timer's
    // current one.
    return !entry.timer || generations_.value(entry.timer) == entry.generation;
}

bool VirtualScheduler::isGameTimerRunning() const {
    return std::any_of(queue_.begin(), queue_.end(), [this](const auto& item) {
        // Background timers and dead ticks do not count, so they never hold off an idle jump.
        return item.second.timer && !item.second.background && isLive(item.second);
    });
}

bool VirtualScheduler::isInputQueued() const {
    return nextEventDue() < kEndOfTimeMs;
}

qint64 VirtualScheduler::nextEventDue() const {
    const auto event = std::find_if(queue_.begin(), queue_.end(), [](const auto& item) {
        // The map is ordered by due time, so the first queued work or input found is the earliest.
        return !item.second.timer && !item.second.background;
    });
    return event == queue_.end() ? kEndOfTimeMs : event->first.first;
}

bool VirtualScheduler::isBusy() const {
    return std::any_of(queue_.begin(), queue_.end(), [this](const auto& item) {
        return !item.second.background && isLive(item.second);
    });
}

void VirtualScheduler::setDeadline(std::optional<qint64> atMs, qint64 maxEvents) {
    deadline_ = atMs;
    eventsLeft_ = maxEvents;
}

// The clock moves to `untilMs` and the background moves along with it, untouched; queued events
// keep their times.
void VirtualScheduler::jumpIdle(qint64 untilMs) {
    // Dead ticks are dropped; background keys shift by the jump and keep their arrival order: due
    // 3,600,400 at now 3,600,000, jumping to 5,000,000 makes it 5,000,400.
    const qint64 shift = untilMs - now_;
    std::map<Key, Entry> shifted;
    for (auto& [key, entry] : queue_) {
        if (isLive(entry))
            shifted.emplace(Key{key.first + (entry.background ? shift : 0), key.second},
                            std::move(entry));
    }
    queue_ = std::move(shifted);
    now_ = untilMs;
}

void VirtualScheduler::noteMoment() const {
    if (momentWatcher_)
        momentWatcher_();
}

bool VirtualScheduler::runNext(qint64 limitMs) {
    // False ends advanceTo's loop: nothing is queued or the earliest entry is due after the limit.
    if (queue_.empty() || queue_.begin()->first.first > limitMs) {
        return false;
    }
    const qint64 due = queue_.begin()->first.first;
    if (!isLive(queue_.begin()->second)) {
        queue_.erase(queue_.begin());  // a timer stopped or restarted since
        return true;
    }
    // With a deadline, each live entry uses up one of maxEvents, and the one that takes the count
    // below zero throws, as does any entry due after the deadline.
    if (deadline_ && (due > *deadline_ || --eventsLeft_ < 0))
        throw DeadlinePassed{due};
    // Taken out before it runs, so pauses inside the event, which call runNext again, cannot run
    // it twice, and what it queues cannot disturb the head.
    auto node = queue_.extract(queue_.begin());
    Entry entry = std::move(node.mapped());
    // An entry that fell due earlier than a clock already moved on never sets time back.
    now_ = std::max(now_, due);
    if (!entry.background)
        noteMoment();
    if (entry.timer) {
        runTimer(*entry.timer, due, entry.generation);
    } else if (entry.input) {
        // Input runs outside runEvent, so delivering it is no game event of its own.
        entry.work();
    } else {
        runEvent(entry.work);
    }
    return true;
}

void VirtualScheduler::runTimer(Timer& timer, qint64 due, quint64 generation) {
    runEvent([&timer] { timer.fire(); });
    // The next tick keeps the period but never queues up missed ticks (as a window timer).
    if (generations_.value(&timer) == generation && timer.interval() > 0) {
        const qint64 next = std::max(due + timer.interval(), now_);
        queue_.emplace(Key{next, arrivals_++},
                       Entry{&timer, generation, {}, timer.isBackground(), false});
    }
}

}  // namespace zarnok
