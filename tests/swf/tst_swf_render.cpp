// SPDX-License-Identifier: GPL-3.0-or-later

// Frames drawn by the player land where the stage puts them, in the colours the movie asks for.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "swf/swf_bit_writer.h"
#include "swf/swf_format.h"
#include "swf/swf_movie.h"
#include "swf/swf_shape_writer.h"
#include "swf/swf_writer.h"
#include "swf_samples.h"

using namespace zarnok;

namespace {

// The image is filled with kUntouched before drawing, so that colour marks pixels the render never
// touched.
constexpr QRgb kBackground = qRgb(20, 40, 200);
constexpr QRgb kRed = qRgb(220, 0, 0);
constexpr QRgb kUntouched = qRgb(1, 2, 3);

// A 100 x 50 pixel stage: a red square from (20,10) to (40,30) pixels in frame 0, tinted green
// and moved 40 pixels right in frame 1; a ring with its hole in frame 2.
SwfMovie threeFrames() {
    // 2000 x 1000 twips at 20 twips a pixel make the 100 x 50 pixel stage.
    SwfWriter writer(QRect(0, 0, 2000, 1000), 24);
    writer.setBackground(kBackground);
    const quint16 square = writer.defineShape(samples::rectangle(QRect(400, 200, 400, 400), kRed));
    const quint16 ring = writer.defineShape(
        samples::ring(QRect(1000, 100, 800, 800), QRect(1200, 300, 400, 400), kRed));
    writer.placeObject(1, square);
    writer.showFrame();
    SwfMatrix moved;
    moved.translateX = 800;
    SwfColorTransform green;
    // Red 220 times 0 gives 0 and green 0 plus 180 gives 180, so the tinted square is qRgb(0, 180,
    // 0).
    green.redMult = 0;
    green.greenAdd = 180;
    writer.modifyObject(1, moved, green);
    writer.showFrame();
    writer.removeObject(1);
    writer.placeObject(2, ring);
    writer.showFrame();
    // Dereferenced without a check, so a parse failure here fails every test that uses it.
    return *SwfMovie::fromBytes(writer.finish(SwfWriter::Compression::None));
}

QImage rendered(const SwfMovie& movie, QSize size, int frame) {
    // RGB32 has no alpha channel, so pixels compare as opaque colours.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    movie.render(painter, QRectF(QPointF(), size), frame);
    return image;
}

}  // namespace

class TestSwfRender : public QObject {
    Q_OBJECT

private slots:
    void pixelsOfEachFrame_data();
    void pixelsOfEachFrame();
    void stageKeepsItsAspectInATallTarget();
    void masksAreNotPainted();
};

void TestSwfRender::pixelsOfEachFrame_data() {
    QTest::addColumn<int>("frame");
    QTest::addColumn<QPoint>("point");  // in a 200 x 100 image: twice the stage
    QTest::addColumn<QRgb>("expected");
    // Image pixel (60,40) is stage pixel (30,20), inside the square from 20 to 40.
    QTest::newRow("square") << 0 << QPoint(60, 40) << kRed;
    QTest::newRow("beside the square") << 0 << QPoint(100, 40) << kBackground;
    QTest::newRow("moved square, tinted") << 1 << QPoint(140, 40) << qRgb(0, 180, 0);
    QTest::newRow("where the square was") << 1 << QPoint(60, 40) << kBackground;
    // (110,50) is stage (55,25): inside the ring, left of the hole that starts at x 60.
    QTest::newRow("ring") << 2 << QPoint(110, 50) << kRed;
    QTest::newRow("hole of the ring") << 2 << QPoint(140, 50) << kBackground;
    // Frame 9 is past the last frame, and the render still shows frame 2.
    QTest::newRow("past the last frame shows the last") << 9 << QPoint(110, 50) << kRed;
}

void TestSwfRender::pixelsOfEachFrame() {
    QFETCH(int, frame);
    QFETCH(QPoint, point);
    QFETCH(QRgb, expected);
    const QImage image = rendered(threeFrames(), QSize(200, 100), frame);
    QCOMPARE(QColor(image.pixel(point)), QColor(expected));
}

void TestSwfRender::stageKeepsItsAspectInATallTarget() {
    // A 2:1 stage in a 200 x 200 target scales to 200 x 100 and is centred, so it covers y 50 to
    // 150; (60,90) is then stage pixel (30,20).
    const QImage image = rendered(threeFrames(), QSize(200, 200), 0);
    QCOMPARE(image.pixel(100, 20), kUntouched);   // above the letterboxed stage
    QCOMPARE(image.pixel(100, 60), kBackground);  // stage from y 50 to 150
    QCOMPARE(image.pixel(60, 90), kRed);
    QCOMPARE(image.pixel(100, 180), kUntouched);
}

void TestSwfRender::masksAreNotPainted() {
    SwfBitWriter shape;
    // Character 1 covers the whole 2000 x 2000 twip stage of plainMovie.
    SwfShapeWriter(shape, 3).write(1, samples::rectangle(QRect(0, 0, 2000, 2000), kRed));
    SwfBitWriter mask;
    // A PlaceObject2 with a clip depth makes the shape a mask for depths up to 5.
    mask.u8(swf::kPlaceHasCharacter | swf::kPlaceHasClipDepth);
    mask.u16(1);  // depth
    mask.u16(1);  // character
    mask.u16(5);  // clips up to depth 5
    const QByteArray tags = SwfWriter::tagBytes(swf::kDefineShape3, shape.data()) +
                            SwfWriter::tagBytes(swf::kPlaceObject2, mask.data()) +
                            SwfWriter::tagBytes(swf::kShowFrame, {}) +
                            SwfWriter::tagBytes(swf::kEnd, {});
    const std::optional<SwfMovie> movie = SwfMovie::fromBytes(samples::plainMovie(tags));
    QVERIFY(movie);
    QVERIFY(movie->displayList(0).at(1).isMask);
    // The movie sets no background, and the white that comes back is the default background. The
    // red mask leaves no paint.
    QCOMPARE(rendered(*movie, QSize(100, 100), 0).pixel(50, 50), qRgb(255, 255, 255));
}

QTEST_MAIN(TestSwfRender)
#include "tst_swf_render.moc"
