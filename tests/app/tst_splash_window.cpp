// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window on screen: the intro movie from the program folder plays above the title,
// a click on "[ Skip Intro ]" opens the mat once, and without a movie the splash still works.
// Leaves splash.png, the window with the movie a third of the way in, for a look by eye.
#include <QEventLoop>
#include <QTemporaryDir>
#include <QtTest>

#include "app/splash_window.h"
#include "engine/qt_scheduler.h"

// Last: its macros (None, Bool, Status) would clash with names in the headers above.
#include <X11/Xlib.h>

using namespace zarnok;

class TestSplashWindow : public QObject {
    Q_OBJECT
private slots:
    void introMoviePlays();
    void skipLabelOpensTheMatOnce();
    void textFollowsTheFirstFrame();
    void withoutAMovieAKeyStillOpensTheMat();
    void windowManagerCloseOpensTheMat();

private:
    static void paintFrame(QWidget& window);

    QtScheduler scheduler_;
};

// A frame as the window system asks for it, whenever the window is exposed; then the work that
// the frame posts.
void TestSplashWindow::paintFrame(QWidget& window) {
    QPaintEvent paint(window.rect());
    QCoreApplication::sendEvent(&window, &paint);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void TestSplashWindow::introMoviePlays() {
    SplashWindow window(scheduler_, QStringLiteral(ZARNOK_APPDIR "/"), {});
    window.show();
    SwfView& movie = window.movie();
    QVERIFY(movie.hasMovie());
    QVERIFY(movie.isPlaying());
    movie.advance();
    QCOMPARE(movie.frame(), 1);

    movie.setFrame(movie.frameCount() / 3);
    const QImage shot = window.grab().toImage();
    QVERIFY(shot.save(QStringLiteral(ZARNOK_ARTIFACT_DIR "/splash.png")));
    // A drawn movie, not a blank area: many colours in the movie's part of the window.
    QSet<QRgb> colours;
    for (int y = 0; y < movie.height(); y += 4) {
        for (int x = 0; x < movie.width(); x += 4)
            colours.insert(shot.pixel(movie.x() + x, movie.y() + y));
    }
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
}

void TestSplashWindow::skipLabelOpensTheMatOnce() {
    int opened = 0;
    auto* window =
        new SplashWindow(scheduler_, QStringLiteral(ZARNOK_APPDIR "/"), [&opened] { ++opened; });
    QPointer<SplashWindow> guard(window);
    window->show();
    paintFrame(*window);
    QVERIFY(window->skipLabel().isVisible());
    QCOMPARE(window->skipLabel().text(), QStringLiteral("[ Skip Intro ]"));
    QTest::mouseClick(&window->skipLabel(), Qt::LeftButton);
    QCOMPARE(opened, 1);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->movie().isPlaying());
    QTest::mouseClick(window, Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(opened, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestSplashWindow::withoutAMovieAKeyStillOpensTheMat() {
    QTemporaryDir empty;
    int opened = 0;
    SplashWindow window(scheduler_, empty.path() + QLatin1Char('/'), [&opened] { ++opened; });
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(!window.movie().hasMovie());
    QCOMPARE(window.model().lblVersion->caption(), QStringLiteral("Version 2.0.0"));
    QTest::keyClick(&window, Qt::Key_A);
    QCOMPARE(opened, 1);
}

// What a window manager sends for its close button or Alt+F4: WM_DELETE_WINDOW, through the
// X server, as another client would.
void sendDeleteWindow(WId window) {
    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XCloseDisplay(display);
}

void TestSplashWindow::windowManagerCloseOpensTheMat() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    QEventLoop untilOpened;
    int opened = 0;
    auto* window = new SplashWindow(scheduler_, QStringLiteral(ZARNOK_APPDIR "/"), [&] {
        ++opened;
        untilOpened.quit();
    });
    QPointer<SplashWindow> guard(window);
    window->show();
    sendDeleteWindow(window->winId());
    // The mat opens on the close request. A splash that closed without opening it is gone;
    // the limit only keeps anything else from hanging the run.
    connect(window, &QObject::destroyed, &untilOpened, &QEventLoop::quit);
    QTimer::singleShot(30000, &untilOpened, &QEventLoop::quit);
    untilOpened.exec();
    QCOMPARE(opened, 1);
    QVERIFY(!window->model().Timer1->interval());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

// The first frame comes without the text, the text in the next, and what the game builds behind
// the splash after that, once however often the splash paints.
void TestSplashWindow::textFollowsTheFirstFrame() {
    SplashWindow window(scheduler_, QStringLiteral(ZARNOK_APPDIR "/"), {});
    int built = 0;
    window.onFirstFrame = [&built] { ++built; };
    window.show();
    QVERIFY(!window.skipLabel().isVisible());
    QCOMPARE(built, 0);
    for (int frame = 0; frame < 3; ++frame) {
        paintFrame(window);
        QVERIFY(window.skipLabel().isVisible());
        QCOMPARE(built, 1);
    }
}

QTEST_MAIN(TestSplashWindow)
#include "tst_splash_window.moc"
