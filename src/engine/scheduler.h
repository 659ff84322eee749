// SPDX-License-Identifier: GPL-3.0-or-later

// The one source of time of the game: pauses that keep processing events, timers and the modal
// wait. QtScheduler runs it in the Qt event loop; VirtualScheduler runs it on a virtual clock.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace zarnok {

class Control;
class Timer;
namespace input {
struct Event;
}

class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Returns after `seconds`, processing input and timers meanwhile; 0 returns at once.
    virtual void pause(double seconds) = 0;
    // The modal wait: processes events until `done` holds. False when nothing could make it hold.
    virtual bool waitUntil(const std::function<bool()>& done) = 0;
    // Runs `work` as a queued event, after what is running now (a completion report, say).
    virtual void post(std::function<void()> work) = 0;
    // Milliseconds since the scheduler started (monotonic).
    virtual qint64 elapsedMs() const = 0;

    // The boundary of every game event (input, timer tick, queued work): a failure inside is
    // reported to the player through the reporter and the program goes on.
    void runEvent(const std::function<void()>& event);
    void setFailureReporter(std::function<void(const QString&)> reporter);

    // Whether the game waits for input: no event (input, timer tick, queued work) is running
    // and no drag is under way (its drop and completion are still to come).
    bool isAtRest() const { return running_ == 0 && !dragSource_; }
    // Told just before the game leaves rest for an event or a drag.
    void setRestWatcher(std::function<void()> watcher);
    // Asked as the game leaves rest: whether input may arrive before it is at rest again. A card
    // the keys or a script pick up stays held between inputs; a whole drag and drop does not.
    bool mayInputArrive() const { return heldDrag_ || isInputQueued(); }
    // For the span of one input that drops and completes the drag it starts.
    class WholeDrag {
    public:
        explicit WholeDrag(Scheduler& scheduler) : scheduler_(scheduler) {
            ++scheduler_.wholeDrags_;
        }
        ~WholeDrag() { --scheduler_.wholeDrags_; }
        WholeDrag(const WholeDrag&) = delete;
        WholeDrag& operator=(const WholeDrag&) = delete;

    private:
        Scheduler& scheduler_;
    };

    // Told of every input the game takes, just before it reacts (the duel recorder listens),
    // and of the end of a control's reaction to it.
    void setInputWatcher(std::function<void(const input::Event&)> watcher,
                         std::function<void()> reacted = {});
    void noteInput(const input::Event& event) const;
    void noteReacted() const;

    // The control whose picture is being dragged, from its drag start to its completion.
    const Control* dragSource() const { return dragSource_; }
    void setDragSource(const Control* source);

    // Whether input may arrive while an event runs: always with a window and its user.
    virtual bool isInputQueued() const { return true; }

    // Used by Timer only.
    virtual void startTimer(Timer& timer, int intervalMs) = 0;
    virtual void stopTimer(Timer& timer) = 0;

private:
    std::function<void(const QString&)> reporter_;
    std::function<void(const input::Event&)> inputWatcher_;
    std::function<void()> restWatcher_;
    const Control* dragSource_ = nullptr;
    int running_ = 0;  // events running, nested in one another's pauses
    int wholeDrags_ = 0;
    bool heldDrag_ = false;  // a drag that stays under way between inputs is starting
    std::function<void()> reactedWatcher_;
};

}  // namespace zarnok
