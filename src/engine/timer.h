// A game timer: an interval in milliseconds (0 = stopped) and a tick. Setting a non-zero interval
// (re)starts it. A tick never interrupts the same timer's tick that is still running.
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

    std::optional<QString> read(const QString& property) const override;

private:
    Scheduler& scheduler_;
    int interval_ = 0;
    bool ticking_ = false;
    bool background_ = false;
};

}  // namespace zarnok
