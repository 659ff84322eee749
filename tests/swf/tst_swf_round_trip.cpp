// SPDX-License-Identifier: GPL-3.0-or-later

// Movies our writer makes come back from the player's parser as they were written.
#include <QtTest>

#include "swf/swf_movie.h"
#include "swf/swf_writer.h"
#include "swf_samples.h"

using namespace zarnok;

// Lets the enum be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(SwfWriter::Compression)

class TestSwfRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void everyTagComesBack_data();
    void everyTagComesBack();
    void longEdgesAreSplitButKeepTheirEnds();
    void stageAndRateOfAnEmptyMovie();
};

void TestSwfRoundTrip::everyTagComesBack_data() {
    QTest::addColumn<SwfWriter::Compression>("compression");
    QTest::addColumn<int>("shapeVersion");
    QTest::addColumn<int>("placeVersion");
    QTest::addColumn<int>("removeVersion");
    // Four rows cover each shape version from 1 to 4, each place version and both remove versions,
    // with and without zlib.
    QTest::newRow("plain, DefineShape, PlaceObject, RemoveObject")
        << SwfWriter::Compression::None << 1 << 1 << 1;
    QTest::newRow("plain, DefineShape2, PlaceObject2, RemoveObject2")
        << SwfWriter::Compression::None << 2 << 2 << 2;
    QTest::newRow("zlib, DefineShape3, PlaceObject3")
        << SwfWriter::Compression::Zlib << 3 << 3 << 2;
    QTest::newRow("zlib, DefineShape4, PlaceObject2")
        << SwfWriter::Compression::Zlib << 4 << 2 << 1;
}

void TestSwfRoundTrip::everyTagComesBack() {
    QFETCH(SwfWriter::Compression, compression);
    QFETCH(int, shapeVersion);
    QFETCH(int, placeVersion);
    QFETCH(int, removeVersion);
    const QByteArray file =
        samples::everyTagMovie(compression, shapeVersion, placeVersion, removeVersion);
    // The first three bytes are the signature; only zlib gives "CWS".
    QCOMPARE(file.left(3), compression == SwfWriter::Compression::Zlib ? "CWS" : "FWS");

    QString error;
    const std::optional<SwfMovie> movie = SwfMovie::fromBytes(file, &error);
    QVERIFY2(movie, qPrintable(error));
    QCOMPARE(movie->frameCount(), 4);
    // 12.5 is 3200/256, exact in 8.8 fixed point.
    QCOMPARE(movie->frameRate(), 12.5);
    // 4000 x 3000 twips divided by 20 twips a pixel.
    QCOMPARE(movie->frameSize(), QSizeF(200, 150));
    QCOMPARE(movie->background(), QColor(233, 176, 34));

    QVERIFY(movie->shape(1) && movie->shape(2));
    QCOMPARE(movie->shape(1)->layers,
             samples::rectangle(QRect(200, 200, 800, 600), qRgb(200, 0, 0), qRgb(0, 0, 0)).layers);
    QCOMPARE(movie->shape(2)->layers, samples::curvedBadge(shapeVersion).layers);
    // From the bitmap box at x -900 to the gradient box at 900. In y, from the curve top at -500
    // less 20 (half the 40-twip line) down to 800, so the size is 1800 x 1320.
    QCOMPARE(movie->shape(2)->bounds, QRect(-900, -520, 1800, 1320));

    const SwfDisplayList first = movie->displayList(0);
    QCOMPARE(first.size(), std::size_t(2));
    QCOMPARE(first.at(1).characterId, quint16(1));
    QCOMPARE(first.at(1).matrix.translateX, 100);
    QCOMPARE(first.at(2).matrix.scaleX, kSwfFixedOne * 3 / 2);
    QCOMPARE(first.at(2).colorTransform.redMult, 128);
    QCOMPARE(first.at(2).colorTransform.blueAdd, 40);
    // Without an alpha multiplier, the parser gives 256, which is 1.0 in 8.8 fixed point.
    QCOMPARE(first.at(2).colorTransform.alphaMult, placeVersion >= 2 ? 200 : 256);

    const SwfDisplayList second = movie->displayList(1);
    QCOMPARE(second.at(1).matrix.rotateSkew0, kSwfFixedOne / 2);
    QCOMPARE(second.at(1).matrix.rotateSkew1, -kSwfFixedOne / 2);
    // Frame 1 touched only depth 1, so depth 2 is equal in every field.
    QCOMPARE(second.at(2), first.at(2));

    const SwfDisplayList third = movie->displayList(2);
    // Frame 2 changed only the colour, so the matrix is unchanged.
    QCOMPARE(third.at(2).matrix, first.at(2).matrix);
    QCOMPARE(third.at(2).colorTransform.alphaMult, 64);
    QCOMPARE(third.at(2).colorTransform.greenAdd, -30);
    QCOMPARE(third.at(3).characterId, quint16(1));

    const SwfDisplayList last = movie->displayList(3);
    QCOMPARE(last.size(), std::size_t(2));
    // Depth 1 is removed, and depths 2 and 3 remain.
    QVERIFY(!last.count(1));
    // A frame past the end gives an empty list here, though the render of such a frame shows the
    // last one.
    QVERIFY(movie->displayList(4).empty());
}

void TestSwfRoundTrip::longEdgesAreSplitButKeepTheirEnds() {
    // Wider than one edge record spans (65535 twips): the writer halves it.
    const SwfShape wide = samples::rectangle(QRect(0, 0, 120000, 400), qRgb(1, 2, 3));
    SwfWriter writer(QRect(0, 0, 130000, 1000), 24);
    writer.defineShape(wide);
    writer.showFrame();
    const std::optional<SwfMovie> movie =
        SwfMovie::fromBytes(writer.finish(SwfWriter::Compression::None));
    QVERIFY(movie);
    const std::vector<SwfEdge>& edges = movie->shape(1)->layers.front().edges;
    // Top and bottom split in two, left and right whole: 2 + 1 + 2 + 1.
    QCOMPARE(edges.size(), std::size_t(6));  // the two long sides in halves
    QCOMPARE(edges.front().from, QPoint(0, 0));
    QCOMPARE(edges[1].from, edges[0].to);
    // Index 2 is the right side, so the top side's two halves join exactly at its corner.
    QCOMPARE(edges[2].from, QPoint(120000, 0));
    QCOMPARE(edges.back().to, QPoint(0, 0));
}

void TestSwfRoundTrip::stageAndRateOfAnEmptyMovie() {
    // A stage with a negative x origin, and a rate that 8.8 fixed point cannot hold exactly.
    SwfWriter writer(QRect(-200, 100, 11000, 8000), 23.976);
    const std::optional<SwfMovie> movie =
        SwfMovie::fromBytes(writer.finish(SwfWriter::Compression::Zlib));
    QVERIFY(movie);
    QCOMPARE(movie->frameCount(), 0);
    QCOMPARE(movie->frameRect(), QRect(-200, 100, 11000, 8000));
    // 23.976 x 256 = 6137.856, which is stored as 6138 and read back as 23.9765625.
    QCOMPARE(movie->frameRate(), 6138 / 256.0);  // 8.8 fixed point keeps 1/256
    // No setBackground call, so the default white comes back.
    QCOMPARE(movie->background(), QColor(Qt::white));
}

QTEST_GUILESS_MAIN(TestSwfRoundTrip)
#include "tst_swf_round_trip.moc"
