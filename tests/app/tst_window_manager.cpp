// SPDX-License-Identifier: GPL-3.0-or-later

// The game under a window manager (openbox, started here on the test's own display): the splash
// takes the keyboard, so a key skips the intro; a second start of the program brings the running
// game's window to the front, restored from minimized, and ends at once; and every window of the
// game fits the screen, title bar and all (CTest runs this on a screen of 1024 x 640).
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/front_window.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "duel/statistics.h"
#include "engine/qt_scheduler.h"
#include "ui/form_window.h"
#include "ui/help_text.h"
#include "ui/help_window.h"
#include "ui/mat_window.h"
#include "ui/statistics_window.h"
#include "ui/twips_view.h"
#include "view_fixture.h"

// Last: its macros (None, Bool, Status) would clash with names in the headers above.
#include <X11/Xlib.h>

using namespace zarnok;

namespace {

constexpr int kPatienceMs = 30000;

// Runs the event loop until `holds`. The limit only keeps a broken window manager from hanging
// the run; the window manager and the X server answer outside Qt's events, hence the tick.
bool eventually(const std::function<bool()>& holds) {
    const QDeadlineTimer limit(kPatienceMs);
    QTimer tick;
    tick.start(10);
    while (!holds()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A window manager that follows the desktop conventions says so on the root window once it
// has set itself up.
bool windowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display),
                       XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                       AnyPropertyType, &type, &format, &items, &after, &data);
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return items > 0;
}

SplashWindow* shownSplash() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<SplashWindow*>(window); splash && splash->isVisible())
            return splash;
    }
    return nullptr;
}

}  // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aKeySkipsTheIntro();
    void secondStartBringsTheGameToTheFront_data();
    void secondStartBringsTheGameToTheFront();
    void everyWindowFitsTheScreen();
    void cleanupTestCase();

private:
    QtScheduler scheduler_;
    QProcess windowManager_;
};

void TestWindowManager::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QSKIP("needs openbox (scripts/debian-packages)");
    QVERIFY2(!windowManagerRuns(), "the display has a window manager already");
    // Openbox announces itself on the root window first thing, then loads its settings and takes
    // on the windows already there; a window mapped in between can be dropped and never shown.
    // It runs the startup command once it is done with all that, as a desktop session has it.
    QTemporaryDir folder;
    const QString ready = folder.filePath(QStringLiteral("ready"));
    windowManager_.start(QStringLiteral("openbox"),
                         {QStringLiteral("--startup"), QStringLiteral("touch '%1'").arg(ready)});
    QVERIFY(windowManager_.waitForStarted());
    QVERIFY(eventually([&ready] { return QFileInfo::exists(ready); }));
    QVERIFY(windowManagerRuns());
}

void TestWindowManager::cleanupTestCase() {
    windowManager_.terminate();
    windowManager_.waitForFinished();
}

void TestWindowManager::aKeySkipsTheIntro() {
    int opened = 0;
    showSplash(scheduler_, QStringLiteral(ZARNOK_APPDIR "/"), [&opened] { ++opened; });
    QPointer<SplashWindow> splash = shownSplash();
    QVERIFY(splash);
    QVERIFY(eventually([&splash] { return !splash || splash->isActiveWindow(); }));
    QVERIFY2(splash, "the intro ended before the splash took the keyboard");
    // A real key through the X server, to whichever window has the keyboard.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("key"), QStringLiteral("space")}),
             0);
    QVERIFY(eventually([&opened] { return opened == 1; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
}

void TestWindowManager::secondStartBringsTheGameToTheFront_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a plain start") << QStringList();
    QTest::newRow("a replay") << QStringList{QStringLiteral("--replay"), QStringLiteral("duel.zd")};
    QTest::newRow("a recording") << QStringList{QStringLiteral("--record"),
                                                QStringLiteral("duel.zd")};
    QTest::newRow("an unknown option") << QStringList{QStringLiteral("--frobnicate")};
}

// The running game is this test: it holds the lock in a runtime folder of its own, as the
// program does, with a minimized window behind another one. The second start is the program.
void TestWindowManager::secondStartBringsTheGameToTheFront() {
    QFETCH(QStringList, arguments);
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    SingleInstance running;
    QVERIFY(running.isFirst());
    running.onShowRequest = bringGameToFront;
    QWidget game, other;
    game.setWindowTitle(QStringLiteral("The game"));
    other.setWindowTitle(QStringLiteral("Another program"));
    for (QWidget* window : {&game, &other}) {
        window->resize(400, 300);
        window->show();
    }
    other.activateWindow();
    QVERIFY(eventually([&other] { return other.isActiveWindow(); }));
    game.showMinimized();
    QVERIFY(eventually([&game] { return game.isMinimized(); }));

    QProcess second;
    second.setWorkingDirectory(runtime.path());
    second.start(QStringLiteral(ZARNOK_GAME), arguments);
    QVERIFY(eventually([&] {
        return second.state() == QProcess::NotRunning && !game.isMinimized() &&
               game.isActiveWindow();
    }));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardOutput().isEmpty());  // it never built a mat
    QVERIFY(!QFileInfo::exists(runtime.filePath(QStringLiteral("duel.zd"))));
}

// Each window as the game opens it, over the mat at the size the mat takes on this screen.
void TestWindowManager::everyWindowFitsTheScreen() {
    test::ViewFixture f;
    QTemporaryDir folder;
    Statistics statistics(folder.filePath(QStringLiteral("statistics.json")), {});
    statistics.record(QStringLiteral("Maximilian Thunderbrook of the Western Marches"), true, 800);
    MatWindow mat(f.mat);
    const auto scale = [&mat] { return mat.view().scale(); };
    FormWindow battle(
        f.mat, *f.mat.frmBattle.window, [] { return false; }, scale, &mat);
    battle.offerInLook(*f.mat.frmBattle.Command3);
    FormWindow gameEnd(
        f.mat, *f.mat.frmGameEnd.window, [] { return false; }, scale, &mat);
    HelpWindow help(help::helpMarkdown(help::builtInHelp(), statistics.file(), folder.path()),
                    &mat);
    StatisticsWindow table(statistics, &mat);
    mat.show();
    QVERIFY(eventually([&mat] { return mat.isActiveWindow(); }));
    f.mat.frmBattle.window->show();
    f.mat.frmGameEnd.window->show();
    help.show();
    table.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : QList<QWidget*>{&mat, &battle, &gameEnd, &help, &table}) {
        // Framed by the window manager: the frame is larger than the window's inside.
        QVERIFY(eventually([window] { return window->frameGeometry() != window->geometry(); }));
        QVERIFY2(screen.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(window->windowTitle())
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
    }
}

QTEST_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
