// SPDX-License-Identifier: GPL-3.0-or-later

// The game's time: pauses that process events, timers, the modal wait and the failure boundary.
#include <QCoreApplication>
#include <QTest>

#include "engine/game_error.h"
#include "engine/qt_scheduler.h"
#include "engine/timer.h"
#include "engine/virtual_scheduler.h"

using namespace zarnok;

namespace {

// Music in the background: a tick a minute, counted.
void playInBackground(Timer& music, int& ticks) {
    music.setBackground(true);
    music.onTick = [&ticks] { ++ticks; };
    music.setInterval(60 * 1000);
}

}  // namespace

class SchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void pauseFiresWhatFallsDueInTimeOrder() {
        VirtualScheduler time;
        QStringList seen;
        time.postAfter(300, [&] { seen << QStringLiteral("b@%1").arg(time.elapsedMs()); });
        time.postAfter(100, [&] { seen << QStringLiteral("a@%1").arg(time.elapsedMs()); });
        time.postAfter(900, [&] { seen << QStringLiteral("late"); });
        time.pause(0.5);
        QCOMPARE(seen, (QStringList{"a@100", "b@300"}));
        QCOMPARE(time.elapsedMs(), 500);
    }

    void pauseZeroReturnsAtOnceWithoutEvents() {
        VirtualScheduler time;
        bool ran = false;
        time.post([&] { ran = true; });
        time.pause(0);
        QVERIFY(!ran);
        QCOMPARE(time.elapsedMs(), 0);

        QtScheduler real;  // the same promise in the real event loop
        bool realRan = false;
        real.post([&] { realRan = true; });
        real.pause(0);
        QVERIFY(!realRan);
        QCoreApplication::processEvents();
        QVERIFY(realRan);
    }

    void inputArrivesDuringAPause() {
        // A scripted click lands inside a handler's pause, as a player's click would.
        VirtualScheduler time;
        QStringList seen;
        time.postAfter(200, [&] { seen << "click"; });
        seen << "before";
        time.pause(0.5);
        seen << "after";
        QCOMPARE(seen, (QStringList{"before", "click", "after"}));
    }

    void timerTicksUntilStoppedAndRestartsOnNewInterval() {
        VirtualScheduler time;
        Timer timer(time, QStringLiteral("Timer1"), nullptr);
        QList<qint64> ticks;
        timer.onTick = [&] {
            ticks << time.elapsedMs();
            if (ticks.size() == 3)
                timer.setInterval(0);
        };
        timer.setInterval(100);
        time.pause(0.05);
        timer.setInterval(100);  // a new interval counts from now
        time.pause(1.0);
        QCOMPARE(ticks, (QList<qint64>{150, 250, 350}));
        QCOMPARE(timer.interval(), 0);
    }

    void aTickThatPausesIsNotReentered() {
        VirtualScheduler time;
        Timer timer(time, QStringLiteral("TmrFlames"), nullptr);
        int depth = 0, deepest = 0, count = 0;
        timer.onTick = [&] {
            ++count;
            deepest = std::max(deepest, ++depth);
            time.pause(0.7);  // longer than the interval
            --depth;
        };
        timer.setInterval(100);
        time.pause(2.0);
        QCOMPARE(deepest, 1);
        QCOMPARE(count, 3);  // at 100, 800 and 1500: no ticks pile up meanwhile
    }

    void pauseEndsOnTimeAcrossMidnight() {
        // The clock is monotonic: a pause begun a moment before midnight still lasts its time.
        VirtualScheduler time;
        time.advanceTo(24 * 3600 * 1000 - 100);
        const qint64 start = time.elapsedMs();
        time.pause(0.5);
        QCOMPARE(time.elapsedMs() - start, 500);
    }

    void modalWaitRunsEventsUntilDoneAndGivesUpWhenNothingIsLeft() {
        VirtualScheduler time;
        bool hidden = false;
        time.postAfter(2500, [&] { hidden = true; });
        QVERIFY(time.waitUntil([&] { return hidden; }));
        QCOMPARE(time.elapsedMs(), 2500);
        QVERIFY(!time.waitUntil([] { return false; }));
    }

    void aFailureInsideAnEventIsReportedAndTimeGoesOn() {
        VirtualScheduler time;
        QStringList reported;
        time.setFailureReporter([&](const QString& text) { reported << text; });
        bool later = false;
        time.post([] { checked16(40000); });
        time.postAfter(10, [&] { later = true; });
        time.pause(1);
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().contains(QLatin1String("Overflow")));
        QVERIFY(later);
    }

    // A long wait steps through the first hour, then jumps: background ticks resume where they
    // stood. A game timer keeps the clock stepping.
    void aLongIdleWaitJumpsOverTheBackground() {
        VirtualScheduler time;
        Timer music(time, QStringLiteral("music"), nullptr);
        int ticks = 0;
        playInBackground(music, ticks);
        time.pause(1e6);
        QCOMPARE(time.elapsedMs(), qint64(1e9));
        QCOMPARE(ticks, int(VirtualScheduler::kIdleJumpMs / 60000));
        QVERIFY(!time.isBusy());
        time.pause(60);
        QCOMPARE(ticks, int(VirtualScheduler::kIdleJumpMs / 60000) + 1);

        Timer game(time, QStringLiteral("game"), nullptr);
        game.onTick = [] {};
        game.setInterval(1000 * 1000);
        QVERIFY(time.isBusy());
        time.pause(1e6);
        QCOMPARE(ticks, int((VirtualScheduler::kIdleJumpMs + 1e9 + 60000) / 60000));
    }

    // An event queued far ahead keeps the clock stepping through the first hour only: then it
    // jumps to the event, which runs at its time, and on to the pause's end.
    void aLongIdleWaitJumpsToTheNextEvent() {
        VirtualScheduler time;
        Timer music(time, QStringLiteral("music"), nullptr);
        int ticks = 0;
        playInBackground(music, ticks);
        qint64 ranAt = -1;
        time.postAfter(qint64(1e9), [&] { ranAt = time.elapsedMs(); });
        QVERIFY(time.isInputQueued());
        time.pause(2e6);
        QCOMPARE(ranAt, qint64(1e9));
        QCOMPARE(time.elapsedMs(), qint64(2e9));
        QVERIFY(!time.isInputQueued());
        QVERIFY2(ticks <= int(2 * VirtualScheduler::kIdleJumpMs / 60000),
                 qPrintable(QString::number(ticks)));
    }

    // However long a pause, the clock stops at its end instead of running over.
    void pausesBeyondAnyClockStopAtItsEnd() {
        VirtualScheduler time;
        time.pause(9e15);
        const qint64 first = time.elapsedMs();
        QVERIFY(first > 0);
        time.pause(9e15);
        QVERIFY(time.elapsedMs() >= first);
        time.pause(1e300);
        QVERIFY(time.elapsedMs() >= first);
    }

    // Work that runs past the deadline, or loops without time passing, is cut off.
    void theDeadlineEndsWorkThatNeverSettles() {
        VirtualScheduler time;
        Timer loop(time, QStringLiteral("loop"), nullptr);
        loop.onTick = [] {};
        loop.setInterval(100);
        time.setDeadline(5000, 1000);
        QVERIFY_THROWS_EXCEPTION(VirtualScheduler::DeadlinePassed,
                                 time.waitUntil([] { return false; }));
        QCOMPARE(time.elapsedMs(), 5000);
        std::function<void()> again = [&] { time.post(again); };
        time.post(again);
        time.setDeadline(time.elapsedMs() + 1000, 1000);
        QVERIFY_THROWS_EXCEPTION(VirtualScheduler::DeadlinePassed, time.pause(0.5));
        time.setDeadline(std::nullopt);
        loop.setInterval(0);
    }
};

QTEST_GUILESS_MAIN(SchedulerTest)
#include "test_scheduler.moc"
