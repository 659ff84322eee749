// SPDX-License-Identifier: GPL-3.0-or-later

// A damaged or hostile file is no movie: every length and count is checked against the file.
#include <sys/stat.h>
#include <QTemporaryDir>
#include <QtTest>

#include "swf/swf_bit_writer.h"
#include "swf/swf_format.h"
#include "swf/swf_movie.h"
#include "swf/swf_shape_writer.h"
#include "swf_samples.h"

using namespace zarnok;

namespace {

// Overwrites bytes 4 to 7, where the declared length sits after the 3-byte signature and the
// version byte. The value is written low byte first, so 7 becomes 07 00 00 00. `file` is taken by
// value, so the caller's copy stays intact.
QByteArray withLength(QByteArray file, quint32 length) {
    for (int i = 0; i < 4; ++i) {
        file[4 + i] = char((length >> (8 * i)) & 0xFF);
    }
    return file;
}

// The tag body is character id 1, a 100 x 100 bounds rect, then the caller's bytes, wrapped in a
// DefineShape3 tag header.
QByteArray shape3Tag(const QByteArray& afterId) {
    SwfBitWriter body;
    body.u16(1);
    body.rect(QRect(0, 0, 100, 100));
    body.bytes(afterId);
    return SwfWriter::tagBytes(swf::kDefineShape3, body.data());
}

// DefineShape3 styles with one solid fill and 2-bit fill numbers, then the given records.
QByteArray oneFillShape(const std::function<void(SwfBitWriter&)>& records) {
    SwfBitWriter out;
    // A fill style count of 1, then the solid type byte and its colour.
    out.u8(1);
    out.u8(0x00);
    out.rgba(qRgb(1, 2, 3));
    // No line styles, so line numbers take 0 bits in the records.
    out.u8(0);
    out.bits(2, 4);  // fill bits
    out.bits(0, 4);  // line bits
    // The records start right after the two 4-bit counts, so they begin on a byte boundary.
    records(out);
    return shape3Tag(out.data());
}

}  // namespace

class TestSwfMalformed : public QObject {
    Q_OBJECT

private slots:
    void isNoMovie_data();
    void isNoMovie();
    void everyTruncationIsNoMovie();
    void unknownTagsAndAMissingEndAreFine();
    void aFifoIsNoMovieAndNeverBlocks();
};

void TestSwfMalformed::isNoMovie_data() {
    QTest::addColumn<QByteArray>("file");
    // The same movie uncompressed and zlib-packed. Most rows below damage one of them in a single
    // place, so each row holds one fault.
    const QByteArray good = samples::everyTagMovie(SwfWriter::Compression::None);
    const QByteArray packed = samples::everyTagMovie(SwfWriter::Compression::Zlib);
    const QByteArray end = SwfWriter::tagBytes(swf::kEnd, {});

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("signature only") << QByteArray("FWS");
    // The length is given because the bytes hold NULs that would end a C string.
    QTest::newRow("picture, not movie") << QByteArray("GIF89a\x10\x00\x10\x00\x00\x00", 12);
    // The rest of an uncompressed movie behind an LZMA signature.
    QTest::newRow("LZMA movie") << QByteArray("ZWS").append(good.mid(3));
    QTest::newRow("declared longer than the file") << withLength(good, quint32(good.size() + 1));
    QTest::newRow("declared shorter than a header") << withLength(good, 7);
    // The largest length a 32-bit field holds, on a compressed file.
    QTest::newRow("declared 4 GiB") << withLength(packed, 0xFFFFFFFF);
    // Bytes 8 and 9 are the first bytes after the 8-byte header, the start of the zlib stream.
    QTest::newRow("zlib stream damaged") << QByteArray(packed).replace(8, 2, QByteArray(2, '\0'));
    QTest::newRow("zlib stream cut short") << packed.left(packed.size() / 2);
    // The declared length is 100 bytes more than the uncompressed movie, so the inflated data ends
    // before its declared length.
    QTest::newRow("zlib stream shorter than declared")
        << withLength(packed, quint32(good.size() + 100));
    QTest::newRow("stage rect bit count runs past the end")
        << withLength(QByteArray("FWS\x0a\x00\x00\x00\x00\xf8", 9), 9);
    QTest::newRow("empty stage")
        << QByteArray(samples::plainMovie(end)).replace(8, 1, QByteArray(1, '\0'));
    QTest::newRow("tag longer than the file")
        << samples::plainMovie(QByteArray("\x3f\x03\xff\xff\xff\x7f", 6));
    // A single byte, where a tag header needs at least two.
    QTest::newRow("tag header cut") << samples::plainMovie(QByteArray("\x40", 1));
    QTest::newRow("place tag shorter than its fields") << samples::plainMovie(
        SwfWriter::tagBytes(swf::kPlaceObject2, QByteArray(1, swf::kPlaceHasCharacter)) + end);
    QTest::newRow("fill count of 65535 with no styles")
        << samples::plainMovie(shape3Tag(QByteArray("\xff\xff\xff", 3)) + end);
    QTest::newRow("unknown fill type")
        << samples::plainMovie(shape3Tag(QByteArray("\x01\x07\x00\x00\x00", 5)) + end);
    QTest::newRow("fill number beyond the table")
        << samples::plainMovie(oneFillShape([](SwfBitWriter& out) {
                                   // A 0 bit marks a non-edge record; the 2-bit fill number 3 then
                                   // points past a table that holds only style 1.
                                   out.bits(0, 1);
                                   out.bits(0x04, 5);  // fill 1 is style 3 of a table of one
                                   out.bits(3, 2);
                                   // Six zero bits make the end record, so only the fill number is
                                   // wrong.
                                   out.bits(0, 6);
                               }) +
                               end);
    QTest::newRow("edges without an end record")
        << samples::plainMovie(oneFillShape([](SwfBitWriter& out) {
                                   // A straight-edge record header whose coordinates never follow,
                                   // and no end record before the tag ends.
                                   out.bits(1, 1);
                                   out.bits(1, 1);
                                   out.bits(0, 4);
                               }) +
                               end);
    QTest::newRow("edges running off the coordinate range")
        << samples::plainMovie(oneFillShape([](SwfBitWriter& out) {
                                   out.bits(0, 1);
                                   out.bits(0x01, 5);  // move to (2^30 - 1, 0)
                                   // Coordinates take 31 bits each, so 2^30 - 1 fits as a signed
                                   // value, and the end record follows the move.
                                   out.bits(31, 5);
                                   out.signedBits((1 << 30) - 1, 31);
                                   out.signedBits(0, 31);
                                   out.bits(0, 6);
                               }) +
                               end);
}

void TestSwfMalformed::isNoMovie() {
    QFETCH(QByteArray, file);
    QString error;
    // Every row must both fail and give a reason.
    QVERIFY(!SwfMovie::fromBytes(file, &error));
    QVERIFY(!error.isEmpty());
}

void TestSwfMalformed::everyTruncationIsNoMovie() {
    for (const auto compression : {SwfWriter::Compression::None, SwfWriter::Compression::Zlib}) {
        // Versions 4, 3 and 1 differ from the defaults, so shape 4, PlaceObject3 and RemoveObject
        // are all covered. The whole file must parse first, so each failure below comes only from
        // the cut.
        const QByteArray file = samples::everyTagMovie(compression, 4, 3, 1);
        QVERIFY(SwfMovie::fromBytes(file));
        // Every prefix from the empty one up to one byte short. The failure message names the
        // length that parsed.
        for (qsizetype length = 0; length < file.size(); ++length) {
            QVERIFY2(!SwfMovie::fromBytes(file.left(length)), qPrintable(QString::number(length)));
        }
    }
}

// A FIFO named Zarnok_intro.swf: reading it would wait for a writer that never comes.
void TestSwfMalformed::aFifoIsNoMovieAndNeverBlocks() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Zarnok_intro.swf"));
    // mkfifo returns 0 on success; 0600 gives the owner read and write.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString error;
    // Opening a FIFO for reading blocks until a writer opens it, so a hang here means fromFile
    // opened it.
    QVERIFY(!SwfMovie::fromFile(fifo, &error));
    QCOMPARE(error, QStringLiteral("not a regular file"));
}

void TestSwfMalformed::unknownTagsAndAMissingEndAreFine() {
    SwfBitWriter shape;
    // A shape of version 1 as character 7, without an outline.
    SwfShapeWriter(shape, 1).write(7, samples::rectangle(QRect(0, 0, 100, 100), qRgb(9, 9, 9)));
    // Tag codes 43 and 777 are ones the player does not read; the 300-byte body is too long for
    // the short tag header form.
    const QByteArray frameLabel = SwfWriter::tagBytes(43, QByteArray("intro\0", 6));
    const QByteArray longUnknown = SwfWriter::tagBytes(777, QByteArray(300, '\x5a'));
    // The tags end without an End tag.
    const QByteArray tags = frameLabel + SwfWriter::tagBytes(swf::kDefineShape, shape.data()) +
                            longUnknown + SwfWriter::tagBytes(swf::kShowFrame, {}) +
                            SwfWriter::tagBytes(swf::kShowFrame, {});
    const std::optional<SwfMovie> movie = SwfMovie::fromBytes(samples::plainMovie(tags));
    QVERIFY(movie);
    // plainMovie declares 1 frame in the header, but 2 comes back, one for each ShowFrame tag.
    QCOMPARE(movie->frameCount(), 2);
    QVERIFY(movie->shape(7));
}

QTEST_GUILESS_MAIN(TestSwfMalformed)
#include "tst_swf_malformed.moc"
