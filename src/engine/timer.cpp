#include "timer.h"

#include "scheduler.h"

namespace zarnok {

Timer::Timer(Scheduler& scheduler, QString name, Control* window)
    : Control(Kind::Timer, std::move(name), kNoIndex, window), scheduler_(scheduler) {}

Timer::~Timer() {
    scheduler_.stopTimer(*this);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (ms > 0) {
        scheduler_.startTimer(*this, ms);
    } else {
        scheduler_.stopTimer(*this);
    }
    emit changed();
}

void Timer::fire() {
    if (ticking_ || interval_ <= 0 || !onTick) {
        return;
    }
    ticking_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{ticking_};
    onTick();
}

std::optional<QString> Timer::read(const QString& property) const {
    if (property == QLatin1String("interval"))
        return QString::number(interval_);
    return Control::read(property);
}

}  // namespace zarnok
