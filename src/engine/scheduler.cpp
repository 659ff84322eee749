// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheduler.h"

#include <QLoggingCategory>
#include <exception>

#include "game_error.h"

// Failed events are logged as warnings under this category.
Q_LOGGING_CATEGORY(lcEvents, "zarnok.events")

namespace zarnok {

void Scheduler::setFailureReporter(std::function<void(const QString&)> reporter) {
    reporter_ = std::move(reporter);
}

void Scheduler::setInputWatcher(std::function<void(const input::Event&)> watcher,
                                std::function<void()> reacted) {
    inputWatcher_ = std::move(watcher);
    reactedWatcher_ = std::move(reacted);
}

void Scheduler::noteInput(const input::Event& event) const {
    if (inputWatcher_)
        inputWatcher_(event);
}

void Scheduler::setRestWatcher(std::function<void()> watcher) {
    restWatcher_ = std::move(watcher);
}

void Scheduler::noteReacted() const {
    if (reactedWatcher_)
        reactedWatcher_();
}

void Scheduler::setDragSource(const Control* source) {
    // A drag that starts at rest leaves rest, so the rest watcher is told; heldDrag_ is true only
    // during that call, and only when no WholeDrag is open, so mayInputArrive answers for a drag
    // held between inputs.
    if (source && isAtRest() && restWatcher_) {
        heldDrag_ = wholeDrags_ == 0;
        restWatcher_();
        heldDrag_ = false;
    }
    // Set after the watcher, which therefore still sees no drag under way.
    dragSource_ = source;
}

void Scheduler::runEvent(const std::function<void()>& event) {
    // Told before running_ rises, while isAtRest still holds.
    if (isAtRest() && restWatcher_)
        restWatcher_();
    // The destructor lowers the count on every exit, exceptions included, so nested events keep it
    // exact.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
    } running(running_);
    QString failure;
    try {
        event();
        return;
    } catch (const GameError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    qCWarning(lcEvents) << "event failed:" << failure;
    // Without a reporter the failure is only logged.
    if (reporter_) {
        reporter_(failure);
    }
}

}  // namespace zarnok
