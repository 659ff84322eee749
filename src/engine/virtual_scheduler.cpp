#include "virtual_scheduler.h"

#include <cmath>
#include <limits>

#include "timer.h"

namespace zarnok {

void VirtualScheduler::pause(double seconds) {
    if (!(seconds > 0)) {
        return;
    }
    advanceTo(now_ + std::llround(seconds * 1000.0));
}

void VirtualScheduler::advanceTo(qint64 untilMs) {
    while (runNext(untilMs)) {
    }
    now_ = std::max(now_, untilMs);
}

bool VirtualScheduler::waitUntil(const std::function<bool()>& done) {
    while (!done()) {
        if (!runNext(std::numeric_limits<qint64>::max())) {
            return false;
        }
    }
    return true;
}

void VirtualScheduler::post(std::function<void()> work) {
    postAfter(0, std::move(work));
}

void VirtualScheduler::postAfter(qint64 delayMs, std::function<void()> work) {
    queue_.emplace(Key{now_ + delayMs, arrivals_++}, Entry{nullptr, 0, std::move(work)});
}

void VirtualScheduler::startTimer(Timer& timer, int intervalMs) {
    const quint64 generation = ++generations_[&timer];
    queue_.emplace(Key{now_ + intervalMs, arrivals_++}, Entry{&timer, generation, {}});
}

void VirtualScheduler::stopTimer(Timer& timer) {
    if (generations_.contains(&timer)) {
        ++generations_[&timer];
    }
}

bool VirtualScheduler::runNext(qint64 limitMs) {
    if (queue_.empty() || queue_.begin()->first.first > limitMs) {
        return false;
    }
    auto node = queue_.extract(queue_.begin());
    const qint64 due = node.key().first;
    Entry entry = std::move(node.mapped());
    now_ = std::max(now_, due);
    if (entry.timer) {
        runTimer(*entry.timer, due, entry.generation);
    } else {
        runEvent(entry.work);
    }
    return true;
}

void VirtualScheduler::runTimer(Timer& timer, qint64 due, quint64 generation) {
    if (generations_.value(&timer) != generation) {
        return;  // stopped or restarted since
    }
    runEvent([&timer] { timer.fire(); });
    // The next tick keeps the period but never queues up missed ticks (as a window timer).
    if (generations_.value(&timer) == generation && timer.interval() > 0) {
        const qint64 next = std::max(due + timer.interval(), now_);
        queue_.emplace(Key{next, arrivals_++}, Entry{&timer, generation, {}});
    }
}

}  // namespace zarnok
