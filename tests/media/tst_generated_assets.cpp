// SPDX-License-Identifier: GPL-3.0-or-later

// What the build puts beside the game: the animations play in QMovie, the songs last as long as
// songs should, and the intro movie loads in our player and shows the title.
#include <QDir>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QtTest>

#include "music/mp3_duration.h"
#include "swf/swf_movie.h"

using namespace zarnok;

namespace {

QString appFile(const QString& name) {
    // ZARNOK_APPDIR is a macro that this code treats as the path of the folder holding the
    // generated files.
    return QDir(QStringLiteral(ZARNOK_APPDIR)).filePath(name);
}

bool isGold(QRgb pixel) {
    // Reddish yellow: strong red, middling green and little blue.
    return qRed(pixel) > 180 && qGreen(pixel) > 120 && qGreen(pixel) < 220 && qBlue(pixel) < 90;
}

int goldPixels(const SwfMovie& movie, int frame) {
    // The movie is drawn into 320 by 180, a quarter of the area of its 640 by 360 frame, so the
    // counts are in these smaller pixels.
    QImage image(320, 180, QImage::Format_RGB32);
    QPainter painter(&image);
    movie.render(painter, image.rect(), frame);
    // Ends the painting before the pixels are read.
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += isGold(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class TestGeneratedAssets : public QObject {
    Q_OBJECT

private slots:
    void animationsPlayInQMovie_data();
    void animationsPlayInQMovie();
    void theFlashEndsOnAnEmptyFrame();
    void songsLastAsLongAsSongs();
    void introMovieShowsTheTitle();
};

void TestGeneratedAssets::animationsPlayInQMovie_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("loopCount");  // QImageReader's: -1 for ever, 0 once
    // The flash plays once; the other three loop for ever.
    QTest::newRow("flash") << "Lightflash.gif" << QSize(216, 184) << 8 << 0;
    QTest::newRow("flame") << "flame1.gif" << QSize(120, 120) << 12 << -1;
    QTest::newRow("game won") << "win.gif" << QSize(240, 240) << 16 << -1;
    QTest::newRow("game lost") << "lose.gif" << QSize(240, 240) << 16 << -1;
}

void TestGeneratedAssets::animationsPlayInQMovie() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, frames);
    QFETCH(int, loopCount);
    QMovie movie(appFile(file));
    QVERIFY2(movie.isValid(), qPrintable(movie.fileName()));
    QCOMPARE(movie.frameCount(), frames);
    for (int frame = 0; frame < frames; ++frame) {
        // Every frame, not just the first, must decode at the stated size.
        QVERIFY(movie.jumpToFrame(frame));
        QCOMPARE(movie.currentImage().size(), size);
    }
    QImageReader reader(appFile(file));
    QCOMPARE(reader.loopCount(), loopCount);
    // Transparent round the picture, so the card or dialog beneath shows through.
    QVERIFY(reader.read().hasAlphaChannel());
    // Once the first image has been read, its delay must be at least 50 ms.
    QVERIFY(reader.nextImageDelay() >= 50);
    QMovie first(appFile(file));
    QVERIFY(first.jumpToFrame(0));
    // A fresh QMovie, so the first frame is checked rather than whatever the reader left; its
    // bottom-left corner must be fully transparent.
    QCOMPARE(qAlpha(first.currentImage().pixel(0, size.height() - 1)), 0);
}

void TestGeneratedAssets::theFlashEndsOnAnEmptyFrame() {
    QMovie flash(appFile(QStringLiteral("Lightflash.gif")));
    QVERIFY(flash.jumpToFrame(flash.frameCount() - 1));
    // Converted to ARGB32 so that qAlpha reads a real alpha, whatever format the GIF decoded to.
    const QImage last = flash.currentImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < last.height(); ++y) {
        for (int x = 0; x < last.width(); ++x) {
            // Every pixel, so nothing of the flash stays over the card once it stops.
            QCOMPARE(qAlpha(last.pixel(x, y)), 0);
        }
    }
}

void TestGeneratedAssets::songsLastAsLongAsSongs() {
    const QStringList songs =
        QDir(appFile(QStringLiteral("Music"))).entryList({QStringLiteral("*.mp3")}, QDir::Files);
    QVERIFY(songs.size() >= 2);
    for (const QString& song : songs) {
        const std::optional<qint64> ms =
            mp3FileDurationMs(appFile(QStringLiteral("Music/") + song));
        // Each song must be between 20 and 40 seconds, and a song whose length cannot be read
        // fails as well.
        QVERIFY2(ms && *ms >= 20000 && *ms <= 40000, qPrintable(song));
    }
}

void TestGeneratedAssets::introMovieShowsTheTitle() {
    QFile file(appFile(QStringLiteral("Zarnok_intro.swf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // CWS is the signature of a zlib-compressed SWF movie.
    QCOMPARE(file.read(3), "CWS");
    QString error;
    const std::optional<SwfMovie> movie = SwfMovie::fromFile(file.fileName(), &error);
    QVERIFY2(movie, qPrintable(error));
    QCOMPARE(movie->frameRate(), 24.0);
    // Six to ten seconds at 24 frames a second: 144 to 240 frames.
    QVERIFY(movie->frameCount() >= 6 * 24 && movie->frameCount() <= 10 * 24);
    QCOMPARE(movie->frameSize(), QSizeF(640, 360));
    QCOMPARE(goldPixels(*movie, 0), 0);  // the title has not come in yet
    // More than a twentieth of the picture, 2880 of its 57600 pixels, must be gold on the last
    // frame.
    QVERIFY(goldPixels(*movie, movie->frameCount() - 1) > 320 * 180 / 20);
}

QTEST_MAIN(TestGeneratedAssets)
#include "tst_generated_assets.moc"
