// SPDX-License-Identifier: GPL-3.0-or-later

// The game's audio device on Qt Multimedia: a short MP3 plays to its end wherever Qt has an audio
// output (the tests play as if it had one, whether or not the machine has a sound card), closing
// a playing song reports it done, and a file that is no MP3 ends at once. These are the only
// tests that wait on the real media clock, about a second per song. A file that is no MP3 fails
// at once and says so, and so does every song when Qt knows no audio output.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "engine/qt_scheduler.h"
#include "mp3_encoder.h"
#include "ui/qt_audio_device.h"

using namespace zarnok;

namespace {

constexpr int kSampleRate = 44100;
constexpr int kWaitMs = 15000;  // far beyond the one-second song: only a hang reaches it

// One second of a quiet 440 Hz tone.
QByteArray shortSong() {
    std::vector<qint16> samples;
    for (int i = 0; i < kSampleRate; ++i) {
        const double t = double(i) / kSampleRate;
        const auto value = static_cast<qint16>(3000 * std::sin(2 * M_PI * 440 * t));
        samples.push_back(value);
        samples.push_back(value);
    }
    const auto encoded = encodeMp3(samples, Mp3Settings{});
    return encoded ? encoded->bytes : QByteArray();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A device with one file set, counting its completion reports and its completed signals.
struct Song {
    Song(Scheduler& scheduler, const QString& path, bool hasOutput = true) : device(scheduler) {
        device.outputCheck = [hasOutput] { return hasOutput; };
        device.onCompleted = [this] { ++completions; };
        device.onFailed = [this] { ++failures; };
        device.setFileName(path);
    }
    QtAudioDevice device;
    int completions = 0, failures = 0;
    QSignalSpy ended{&device, &QtAudioDevice::completed};
};

}  // namespace

class TestQtAudioDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void songPlaysToItsEnd();
    void closingAPlayingSongCompletesIt();
    void fileThatIsNoSongEndsAtOnce();
    void withNoOutputASongFailsAtOnce();

private:
    // Runs the queued completion the device posted after its signal.
    void deliverQueued() { QCoreApplication::processEvents(); }

    QTemporaryDir dir_;
    QtScheduler scheduler_;
};

void TestQtAudioDevice::initTestCase() {
    qInfo() << "audio outputs:" << QMediaDevices::audioOutputs().size();
    QVERIFY(!shortSong().isEmpty());
}

void TestQtAudioDevice::songPlaysToItsEnd() {
    Song song(scheduler_, writeFile(dir_, QStringLiteral("tone.mp3"), shortSong()));
    song.device.setVolume(20);
    song.device.open();
    song.device.play();
    QVERIFY(song.ended.wait(kWaitMs));
    QCOMPARE(song.completions, 0);  // queued, not called from inside the player's signal
    deliverQueued();
    QCOMPARE(song.completions, 1);
    song.device.close();  // closing an ended song reports nothing more
    deliverQueued();
    QCOMPARE(song.ended.count(), 1);
}

void TestQtAudioDevice::closingAPlayingSongCompletesIt() {
    Song song(scheduler_, writeFile(dir_, QStringLiteral("tone.mp3"), shortSong()));
    song.device.open();
    song.device.close();  // open but not playing: nothing to report
    QCOMPARE(song.ended.count(), 0);
    song.device.open();
    song.device.play();
    song.device.close();
    QCOMPARE(song.ended.count(), 1);
    deliverQueued();
    QCOMPARE(song.completions, 1);
}

void TestQtAudioDevice::fileThatIsNoSongEndsAtOnce() {
    Song song(scheduler_, writeFile(dir_, QStringLiteral("noise.mp3"), QByteArray(4096, 'x')));
    song.device.open();
    song.device.play();
    QVERIFY(song.ended.wait(kWaitMs));
    deliverQueued();
    QCOMPARE(song.failures, 1);
    QCOMPARE(song.completions, 0);
}

void TestQtAudioDevice::withNoOutputASongFailsAtOnce() {
    Song song(scheduler_, writeFile(dir_, QStringLiteral("tone.mp3"), shortSong()), false);
    song.device.open();
    song.device.play();
    QCOMPARE(song.ended.count(), 1);  // no waiting on a player that would play to nobody
    deliverQueued();
    QCOMPARE(song.failures, 1);
    QCOMPARE(song.completions, 0);
}

int main(int argc, char* argv[]) {
    chooseMediaBackend();
    QCoreApplication app(argc, argv);
    TestQtAudioDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qt_audio_device.moc"
