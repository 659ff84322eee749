// SPDX-License-Identifier: GPL-3.0-or-later

#include "timer.h"

#include "scheduler.h"

namespace zarnok {

Timer::Timer(Scheduler& scheduler, QString name, Control* window)
    : Control(Kind::Timer, std::move(name), kNoIndex, window), scheduler_(scheduler) {}

Timer::~Timer() {
    // Stopping on destruction keeps the scheduler from ticking a timer that no longer exists.
    scheduler_.stopTimer(*this);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (ms > 0) {
        // Each start counts as a new run: a restart during a pausing tick takes runs_ from 1 to 2,
        // so the next fire sees a different run.
        ++runs_;
        scheduler_.startTimer(*this, ms);
    } else {
        scheduler_.stopTimer(*this);
    }
    emit changed();
}

void Timer::fire() {
    const bool sameRun = !supersedable_ || tickingRun_ == runs_;
    // A tick is skipped while one of the same run pauses (any run, unless supersedable), when
    // stopped, or without onTick.
    if ((ticking_ && sameRun) || interval_ <= 0 || !onTick) {
        return;
    }
    // A superseded tick still pausing gets its state back when this one ends.
    struct Restore {
        Timer& timer;
        bool ticking;
        quint64 run;
        ~Restore() {
            timer.ticking_ = ticking;
            timer.tickingRun_ = run;
        }
    } restore{*this, ticking_, tickingRun_};
    ticking_ = true;
    tickingRun_ = runs_;
    onTick();
}

std::optional<QString> Timer::read(const QString& property) const {
    if (property == QLatin1String("interval"))
        return QString::number(interval_);
    return Control::read(property);
}

}  // namespace zarnok
