// SPDX-License-Identifier: GPL-3.0-or-later

// The title timer's tick that comes while the window is shown again but before the resize event
// stopped the timer: the title is fixed and the scroll starts over from its first frame.
#include <QtTest>

#include "temp_mat.h"

using namespace zarnok;

class TestWindowTitle : public QObject {
    Q_OBJECT
private slots:
    void tickWhileShownStartsTheScrollOver();
};

void TestWindowTitle::tickWhileShownStartsTheScrollOver() {
    TempMat m;
    Control* window = m.mat().Game_Mat;
    window->setMinimized(true);
    m.scheduler().runEvent(window->onResize);
    m.scheduler().pause(1.2);
    QCOMPARE(m.mat().MarqueeStep, 3);

    window->setMinimized(false);
    m.scheduler().pause(0.4);
    QCOMPARE(window->caption(), QStringLiteral("My Zarnok! Game"));
    QCOMPARE(m.mat().MarqueeStep, 0);

    window->setMinimized(true);
    m.scheduler().pause(0.4);
    QCOMPARE(window->caption(), QStringLiteral("Zarnok! The Vornhald     "));
}

QTEST_MAIN(TestWindowTitle)
#include "tst_window_title.moc"
