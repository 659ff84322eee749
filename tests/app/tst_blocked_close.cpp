// SPDX-License-Identifier: GPL-3.0-or-later

// A window manager's close request (WM_DELETE_WINDOW) to the mat on a real X display. While a
// modal window (the battle) blocks the mat, Qt would drop the request: the filter hands it to
// the game, once however often it comes. Without a modal window the request is the mat's own.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QtTest>

#include "app/blocked_close.h"
#include "window_close.h"

using namespace zarnok;

namespace {

class Mat : public QWidget {
public:
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeEvents;
        event->ignore();  // the test's mat stays, to count what comes after
    }
};

}  // namespace

class TestBlockedClose : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
    }

    void theBattleWindowBlocksTheMat_data() {
        QTest::addColumn<bool>("battle");
        QTest::newRow("during a battle") << true;
        QTest::newRow("at rest") << false;
    }
    void theBattleWindowBlocksTheMat() {
        QFETCH(bool, battle);
        Mat mat;
        int gameCloses = 0;
        BlockedCloseFilter filter(mat, [&gameCloses] { ++gameCloses; });
        qApp->installNativeEventFilter(&filter);
        mat.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mat));
        QDialog battleWindow(&mat);
        battleWindow.setWindowModality(Qt::ApplicationModal);
        if (battle) {
            battleWindow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&battleWindow));
        }
        QVERIFY(requestWindowClose(mat.winId()));
        QVERIFY(requestWindowClose(mat.winId()));
        // A last request, to a window that surely takes it, comes after both: once it is
        // taken, so are they.
        if (battle) {
            QVERIFY(requestWindowClose(battleWindow.winId()));
            QTRY_VERIFY(!battleWindow.isVisible());
        } else {
            QVERIFY(requestWindowClose(mat.winId()));
            QTRY_COMPARE(mat.closeEvents, 3);
        }
        QTRY_COMPARE(gameCloses, battle ? 1 : 0);  // the game closes after the request
        QCOMPARE(mat.closeEvents, battle ? 0 : 3);
    }
};

QTEST_MAIN(TestBlockedClose)
#include "tst_blocked_close.moc"
