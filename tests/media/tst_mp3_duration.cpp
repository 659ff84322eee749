// SPDX-License-Identifier: GPL-3.0-or-later

// A song lasts as long as its MP3 frames say: every MPEG version, with and without the Xing/Info
// frame count, behind an ID3v2 tag, and nothing at all for data that holds no layer III frames.
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "mp3_encoder.h"
#include "music/mp3_duration.h"

using namespace zarnok;

namespace {

// A tone with a little noise, so that a variable bit rate varies.
std::vector<qint16> tone(int sampleRate, int channels, double seconds) {
    std::vector<qint16> samples;
    // A fixed seed, so every run encodes the same samples.
    quint32 noise = 12345;
    const int frames = int(sampleRate * seconds);
    for (int i = 0; i < frames; ++i) {
        noise = noise * 1664525u + 1013904223u;
        // A 440 Hz sine of amplitude 8000. Noise between -4096 and 4094 is added in the first 3000
        // of every 7000 samples and none in the rest, so noisy and plain stretches alternate.
        const double value = 8000 * std::sin(2 * M_PI * 440 * i / sampleRate) +
                             (int(noise >> 20) - 2048) * (i % 7000 < 3000 ? 2 : 0);
        for (int c = 0; c < channels; ++c) {
            // The same value goes to every channel of a sample frame, interleaved.
            samples.push_back(qint16(value));
        }
    }
    return samples;
}

QByteArray id3v2Tag(int payload) {
    // The ID3v2 header: the tag name, version 3.0 and no flags, then the size.
    QByteArray tag("ID3\x03\x00\x00", 6);
    // The payload size goes into four bytes of seven bits each, highest first: 300 becomes 0, 0,
    // 2, 44 (2 × 128 + 44). The whole tag is 10 bytes plus the payload.
    for (int shift = 21; shift >= 0; shift -= 7) {
        tag.append(char((payload >> shift) & 0x7F));
    }
    return tag + QByteArray(payload, '\0');
}

Mp3Encoding encoded(const Mp3Settings& settings, double seconds) {
    const std::optional<Mp3Encoding> mp3 =
        encodeMp3(tone(settings.sampleRate, settings.channels, seconds), settings);
    // A failed encoding gives an empty Mp3Encoding instead of stopping the test here.
    return mp3 ? *mp3 : Mp3Encoding{};
}

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes and 1152 samples a frame.
constexpr char kMpeg1At128[] = "\xff\xfb\x90\x64";

QByteArray frames(const char* header, int count, int bytes) {
    // Each frame is the 4-byte header padded with zeros to the given size, and the frame is
    // repeated count times.
    QByteArray frame = QByteArray(header, 4) + QByteArray(bytes - 4, '\0');
    return frame.repeated(count);
}

qint64 framesMs(const Mp3Encoding& mp3, int sampleRate) {
    // The expected duration comes from the encoder's own frame count: 10 frames of 1152 samples at
    // 44100 Hz give 11520000 / 44100 = 261.2, which rounds to 261.
    return std::llround(double(mp3.audioFrames) * mp3.samplesPerFrame * 1000 / sampleRate);
}

}  // namespace

// Lets QTest hold Mp3Settings in a data column.
Q_DECLARE_METATYPE(Mp3Settings)

class TestMp3Duration : public QObject {
    Q_OBJECT

private slots:
    void durationOfEncodedSongs_data();
    void durationOfEncodedSongs();
    void aFrameCountTooLargeForTheFileIsNotBelieved();
    void walkedFramesStopAtOtherData();
    void readsTheFileAtAPath();
    void noDuration_data();
    void noDuration();
};

void TestMp3Duration::durationOfEncodedSongs_data() {
    QTest::addColumn<Mp3Settings>("settings");
    QTest::addColumn<int>("id3v2Bytes");
    const auto cbr = [](int rate, int channels, int kbps, bool infoTag) {
        // cbr passes its bit rate and false in the fourth field; vbr passes a zero bit rate and
        // true.
        return Mp3Settings{rate, channels, kbps, false, infoTag, 7};
    };
    const auto vbr = [](int rate, int channels, bool infoTag) {
        return Mp3Settings{rate, channels, 0, true, infoTag, 7};
    };
    QTest::newRow("MPEG-1 44.1 kHz stereo, Info frame") << cbr(44100, 2, 128, true) << 0;
    QTest::newRow("MPEG-1 48 kHz stereo, no Info frame") << cbr(48000, 2, 192, false) << 0;
    // The id3v2Bytes column is the tag's payload size; zero means no tag.
    QTest::newRow("MPEG-1 32 kHz mono, after ID3v2") << cbr(32000, 1, 64, true) << 300;
    QTest::newRow("MPEG-1 variable rate, Xing frame") << vbr(44100, 2, true) << 0;
    QTest::newRow("MPEG-1 variable rate, frames walked") << vbr(44100, 2, false) << 0;
    QTest::newRow("MPEG-2 22.05 kHz mono, no Info frame") << cbr(22050, 1, 32, false) << 0;
    QTest::newRow("MPEG-2 24 kHz variable rate, Xing frame") << vbr(24000, 2, true) << 0;
    QTest::newRow("MPEG-2.5 8 kHz mono, Info frame") << cbr(8000, 1, 32, true) << 0;
    QTest::newRow("MPEG-2.5 11.025 kHz, after ID3v2, walked") << cbr(11025, 2, 24, false) << 1000;
}

void TestMp3Duration::durationOfEncodedSongs() {
    QFETCH(Mp3Settings, settings);
    QFETCH(int, id3v2Bytes);
    const Mp3Encoding mp3 = encoded(settings, 2.5);
    QVERIFY(mp3.audioFrames > 0);
    const QByteArray head = mp3.bytes.left(200);
    // The Info or Xing frame must be present exactly when it was asked for, so the rows really
    // cover both the stored count and the walked frames.
    QCOMPARE(head.contains("Xing") || head.contains("Info"), settings.infoTag);
    const QByteArray file = (id3v2Bytes > 0 ? id3v2Tag(id3v2Bytes) : QByteArray()) + mp3.bytes;
    const std::optional<qint64> duration = mp3DurationMs(file);
    QVERIFY(duration);
    // The duration must agree exactly with the frames the encoder wrote, however it was found.
    QCOMPARE(*duration, framesMs(mp3, settings.sampleRate));
    QVERIFY(qAbs(*duration - 2500) < 300);  // the encoder's delay and padding
}

void TestMp3Duration::aFrameCountTooLargeForTheFileIsNotBelieved() {
    Mp3Encoding mp3 = encoded(Mp3Settings{}, 1.0);
    // The frame count sits 8 bytes after "Info", past four flag bytes. If "Info" is not found,
    // indexOf gives -1 and this is 7, which the check below catches.
    const qsizetype count = mp3.bytes.indexOf("Info") + 8;
    QVERIFY(count > 8);
    // The largest positive count, far more frames than the file's bytes can hold; the expected
    // duration is still the real one.
    mp3.bytes.replace(count, 4, QByteArray("\x7f\xff\xff\xff", 4));
    QCOMPARE(mp3DurationMs(mp3.bytes), std::optional<qint64>(framesMs(mp3, 44100)));
}

void TestMp3Duration::walkedFramesStopAtOtherData() {
    const QByteArray ten = frames(kMpeg1At128, 10, 417);
    const auto ms = [](QByteArray data) { return mp3DurationMs(data); };
    QCOMPARE(ms(ten), std::optional<qint64>(261));  // 11520 samples at 44.1 kHz
    // A 128-byte ID3v1 tag at the end adds nothing.
    QCOMPARE(ms(ten + "TAG" + QByteArray(125, ' ')), std::optional<qint64>(261));  // ID3v1
    // A frame cut off after 300 of its 417 bytes adds nothing.
    QCOMPARE(ms(ten + frames(kMpeg1At128, 1, 417).left(300)), std::optional<qint64>(261));
    // 1000 bytes of other data before the first frame are skipped.
    QCOMPARE(ms(QByteArray(1000, '\x11') + ten), std::optional<qint64>(261));
}

void TestMp3Duration::readsTheFileAtAPath() {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("song.mp3")));
    const Mp3Encoding mp3 = encoded(Mp3Settings{}, 1.0);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(mp3.bytes) == mp3.bytes.size());
    file.close();
    QCOMPARE(mp3FileDurationMs(file.fileName()), std::optional<qint64>(framesMs(mp3, 44100)));
    // A path that cannot be read gives no duration.
    QCOMPARE(mp3FileDurationMs(folder.filePath(QStringLiteral("missing.mp3"))), std::nullopt);
}

void TestMp3Duration::noDuration_data() {
    QTest::addColumn<QByteArray>("data");
    QByteArray noise;
    quint32 state = 99;
    for (int i = 0; i < 65536; ++i) {
        // A fixed seed, so the noise is the same on every run.
        state = state * 1103515245u + 12345u;
        noise.append(char(state >> 16));
    }
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("noise") << noise;
    QTest::newRow("a text file") << QByteArray("Zarnok Theme\nby the duelists\n");
    QTest::newRow("ID3v2 tag only") << id3v2Tag(500);
    QTest::newRow("ID3v2 tag larger than the file")
        << id3v2Tag(5000).left(200) + frames(kMpeg1At128, 5, 417);
    // The one header's 417 bytes are followed by zeros, not by a second header, and a lone header
    // gives no duration.
    QTest::newRow("one header and other data after") << frames(kMpeg1At128, 1, 800);
    QTest::newRow("layer II frames") << frames("\xff\xfd\x90\x64", 5, 417);
    QTest::newRow("free-format bit rate") << frames("\xff\xfb\x00\x64", 5, 417);
    QTest::newRow("reserved sample rate") << frames("\xff\xfb\x9c\x64", 5, 417);
    QTest::newRow("reserved MPEG version") << frames("\xff\xeb\x90\x64", 5, 417);
}

void TestMp3Duration::noDuration() {
    QFETCH(QByteArray, data);
    QCOMPARE(mp3DurationMs(data), std::nullopt);
}

QTEST_GUILESS_MAIN(TestMp3Duration)
#include "tst_mp3_duration.moc"
