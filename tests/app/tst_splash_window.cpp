// The splash window on screen: the intro movie from the program folder plays above the title,
// a click on "[ Skip Intro ]" opens the mat once, and without a movie the splash still works.
// Leaves splash.png, the window with the movie a third of the way in, for a look by eye.
#include <QTemporaryDir>
#include <QtTest>

#include "app/splash_window.h"
#include "engine/qt_scheduler.h"

using namespace zarnok;

class TestSplashWindow : public QObject {
    Q_OBJECT
private slots:
    void introMoviePlays();
    void skipLabelOpensTheMatOnce();
    void textFollowsTheFirstFrame();
    void withoutAMovieAKeyStillOpensTheMat();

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
