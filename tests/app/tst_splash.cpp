// SPDX-License-Identifier: GPL-3.0-or-later

// The splash on virtual time: its captions and movie, and how it gives way to the mat, once,
// whichever of the click, the key, the skip label or the timer comes first.
#include <QtTest>

#include "app/splash.h"
#include "engine/input.h"
#include "engine/virtual_scheduler.h"

using namespace zarnok;

// Each data row is one way of leaving the splash, and the check is the same for every row: the mat
// opens exactly once, at the time of the first trigger.
class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTitleVersionAndMovie();
    void firstTriggerOpensTheMatOnce_data();
    void firstTriggerOpensTheMatOnce();
};

// Timer1 reads 0 before Form_Load, so the timer is not armed until the load. The load fills the
// captions, points the movie at the program folder plus Zarnok_intro.swf and starts it, and arms
// the 24.5 s timer.
void TestSplash::loadShowsTitleVersionAndMovie() {
    VirtualScheduler scheduler;
    Splash splash(scheduler, QStringLiteral("/games/zarnok/"), {});
    QCOMPARE(splash.Label1->caption(), QStringLiteral("[ Skip Intro ]"));
    QCOMPARE(splash.Timer1->interval(), 0);
    splash.Form_Load();
    QCOMPARE(splash.lblVersion->caption(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(splash.lblProductName->caption(), QStringLiteral("Zarnok"));
    QCOMPARE(splash.ShockwaveFlash1->file(), QStringLiteral("/games/zarnok/Zarnok_intro.swf"));
    QVERIFY(splash.ShockwaveFlash1->isPlaying());
    QCOMPARE(splash.Timer1->interval(), 24500);
}

void TestSplash::firstTriggerOpensTheMatOnce_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<double>("after");  // seconds after the load
    // openedAtMs is the scheduler's elapsed time when the open callback ran, e.g. a click posted
    // at 1.5 s gives 1500.
    QTest::addColumn<int>("openedAtMs");
    QTest::newRow("no input: the timer") << "none" << 0.0 << 24500;
    QTest::newRow("a click on the window") << "click" << 1.5 << 1500;
    QTest::newRow("a key at once") << "key" << 0.0 << 0;
    QTest::newRow("Skip Intro") << "skip" << 10.0 << 10000;
    // The click and the timer both fall at 24500 ms, so whichever runs first opens the mat and the
    // other must find the splash gone.
    QTest::newRow("a click as the timer is due") << "click" << 24.5 << 24500;
    QTest::newRow("the window system's close request") << "close" << 2.0 << 2000;
}

void TestSplash::firstTriggerOpensTheMatOnce() {
    QFETCH(QString, trigger);
    QFETCH(double, after);
    QFETCH(int, openedAtMs);

    VirtualScheduler scheduler;
    QList<qint64> opened;
    Splash splash(scheduler, QStringLiteral("/games/zarnok/"),
                  [&] { opened.append(scheduler.elapsedMs()); });
    splash.Form_Load();
    const auto press = [&](const QString& what) {
        if (what == QLatin1String("click"))
            input::click(scheduler, *splash.frmSplash);
        else if (what == QLatin1String("key"))
            input::keyPress(scheduler, *splash.frmSplash, Qt::Key_Space);
        else if (what == QLatin1String("skip"))
            input::click(scheduler, *splash.Label1);
        else if (what == QLatin1String("close"))
            input::closeRequest(scheduler, *splash.frmSplash);
    };
    // The delay is converted from seconds to whole milliseconds, e.g. 24.5 becomes 24500. The 30 s
    // pause outlasts the timer, so the "none" row still opens.
    scheduler.postAfter(std::llround(after * 1000), [&] { press(trigger); });
    scheduler.pause(30);
    // Everything after the first trigger finds the splash gone.
    for (const char* later : {"click", "key", "skip", "close"})
        press(QString::fromLatin1(later));
    scheduler.pause(30);

    // A second opening would append a second time, so this list of one value proves both the
    // moment and the count.
    QCOMPARE(opened, QList<qint64>{openedAtMs});
    QVERIFY(!splash.frmSplash->isVisible());
    QVERIFY(!splash.ShockwaveFlash1->isPlaying());
    // After the splash gives way, the interval is back to 0: the timer is disarmed as well as the
    // movie stopped.
    QCOMPARE(splash.Timer1->interval(), 0);
}

QTEST_GUILESS_MAIN(TestSplash)
#include "tst_splash.moc"
