// SPDX-License-Identifier: GPL-3.0-or-later

// A game timer: an interval in milliseconds (0 = stopped) and a tick. Setting a non-zero interval
// (re)starts it. A tick never interrupts the same timer's tick that is still running, unless the
// timer was restarted since and restarts supersede (see setSupersedable).
#pragma once

#include "control.h"

namespace zarnok {

class Scheduler;

class Timer : public Control {
    Q_OBJECT
public:
    Timer(Scheduler& scheduler, QString name, Control* window);
    ~Timer() override;

    int interval() const { return interval_; }
    void setInterval(int ms);

    std::function<void()> onTick;

    // Called by the scheduler when the timer is due.
    void fire();
    bool isTicking() const { return ticking_; }
    // A background timer (the music, the scrolling title) keeps no duel waiting: a long idle
    // wait on virtual time may jump over its ticks.
    bool isBackground() const { return background_; }
    void setBackground(bool on) { background_ = on; }
    // A restart supersedes a tick still paused in its reaction: the new run ticks at once, and
    // the paused tick, when it resumes, must see for itself that its run is over. The battle
    // window's timers work so, because a battle takes over a window whose tick is pausing.
    void setSupersedable(bool on) { supersedable_ = on; }

    std::optional<QString> read(const QString& property) const override;

private:
    Scheduler& scheduler_;
    int interval_ = 0;
    bool ticking_ = false;
    bool background_ = false;
    bool supersedable_ = false;
    quint64 runs_ = 0;        // counts the starts
    quint64 tickingRun_ = 0;  // the run whose tick is running
};

}  // namespace zarnok
