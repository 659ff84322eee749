// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_scheduler.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "timer.h"

namespace zarnok {

// The elapsed clock starts with the scheduler, so elapsedMs counts from construction.
QtScheduler::QtScheduler() {
    clock_.start();
}

QtScheduler::~QtScheduler() {
    // Deletes the QTimers of timers still started; stopTimer has already taken the stopped ones
    // out of the hash.
    qDeleteAll(timers_);
}

void QtScheduler::pause(double seconds) {
    // Written as a negation so that NaN, zero and negative pauses all return at once.
    if (!(seconds > 0)) {
        return;
    }
    QEventLoop loop;
    // Rounds to whole milliseconds (0.0035 s becomes 4 ms); while the nested loop runs, input and
    // timers keep being processed until the single shot quits it.
    QTimer::singleShot(static_cast<int>(std::lround(seconds * 1000.0)), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

bool QtScheduler::waitUntil(const std::function<bool()>& done) {
    while (!done()) {
        // Blocks until an event arrives instead of spinning; on real time this wait can only end
        // by `done` holding, so it never returns false.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void QtScheduler::post(std::function<void()> work) {
    // A zero-delay single shot runs after the current event returns to the loop, and going through
    // runEvent reports any failure.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [this, work = std::move(work)] { runEvent(work); });
}

void QtScheduler::startTimer(Timer& timer, int intervalMs) {
    // The reference inserts a null entry for a new timer, so each Timer keeps one QTimer across
    // restarts and start() simply restarts it.
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer;
        Timer* game = &timer;
        QObject::connect(qtimer, &QTimer::timeout,
                         [this, game] { runEvent([game] { game->fire(); }); });
    }
    qtimer->start(intervalMs);
}

void QtScheduler::stopTimer(Timer& timer) {
    if (QTimer* qtimer = timers_.take(&timer)) {
        qtimer->stop();
        // Deletion is deferred because an onTick that sets interval 0 stops the QTimer from inside
        // its own timeout.
        qtimer->deleteLater();
    }
}

}  // namespace zarnok
