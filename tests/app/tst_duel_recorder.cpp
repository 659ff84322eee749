// SPDX-License-Identifier: GPL-3.0-or-later

// A duel played on virtual time through the recorder, with inputs that come during the game's
// pauses, a menu and a message box that take the player a while, a change of battle speed, and
// the recording started in the middle of the duel: the driver replays the file to the same mat.
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include "app/duel_recorder.h"
#include "app/game.h"
#include "carddb/card_database.h"
#include "diverging_replays.h"
#include "driver.h"
#include "duel/mat_fields.h"
#include "duel/mat_setup.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/virtual_audio_device.h"
#include "engine/virtual_scheduler.h"
#include "full_disk.h"
#include "music/mp3_duration.h"

namespace zarnok {
namespace {

constexpr quint32 kSeed = 4242;

// A player who takes his time over every dialog, while the game's clock runs on.
class SlowPlayer : public Dialogs {
public:
    explicit SlowPlayer(Scheduler& time) : time_(time) {}
    void message(const QString&) override { time_.pause(1.2); }
    std::optional<QString> chooseDatabase() override { return std::nullopt; }
    int popupMenu(const QList<Control*>&, int, int) override {
        time_.pause(0.7);
        return 1;  // defence mode
    }

private:
    Scheduler& time_;
};

// A player who reads every message.
class Reader : public Dialogs {
public:
    void message(const QString& text) override { messages << text; }
    std::optional<QString> chooseDatabase() override { return std::nullopt; }
    int popupMenu(const QList<Control*>&, int, int) override { return -1; }
    QStringList messages;
};

qint64 songLengthMs(const QString& path) {
    return mp3FileDurationMs(path).value_or(60000);
}

}  // namespace

class TestDuelRecorder : public QObject {
    Q_OBJECT
private slots:
    void aRecordedDuelReplaysToTheSameMat();
    void aRecordingOnAFullDiskStopsAndSaysWhy_data();
    void aRecordingOnAFullDiskStopsAndSaysWhy();
    void aReplayThatMayDivergeWarns_data();
    void aReplayThatMayDivergeWarns();
    void aDuelBroughtBackIsNotRecorded();
};

void TestDuelRecorder::aReplayThatMayDivergeWarns_data() {
    test::addDivergingReplayRows(QStringLiteral(ZARNOK_APPDIR "/KorinCards.zdb"));
}

// A recording replayed under another seed or against other cards goes on, with a warning.
void TestDuelRecorder::aReplayThatMayDivergeWarns() {
    QFETCH(QString, head);
    QFETCH(QString, warning);
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("KorinCards.zdb"));
    QVERIFY(QFile::copy(QStringLiteral(ZARNOK_APPDIR "/KorinCards.zdb"), database));
    QString output;
    QTextStream out(&output);
    Driver driver({QStringLiteral(ZARNOK_APPDIR "/"), database, std::nullopt}, out);
    QString script = head + QStringLiteral("at 0.5 hover P1PicMonsterZone 0\nwait 1\n");
    QTextStream in(&script);
    QCOMPARE(driver.run(in), 0);
    QCOMPARE(output.count(QStringLiteral("warning line")), warning.isEmpty() ? 0 : 1);
    QVERIFY2(output.contains(warning), qPrintable(output));
}

void TestDuelRecorder::aRecordingOnAFullDiskStopsAndSaysWhy_data() {
    test::addFullDiskRows();
}

// The write that fails ends the recording: the file keeps whole lines only, the player hears
// once why, after the input at hand, and the duel goes on.
void TestDuelRecorder::aRecordingOnAFullDiskStopsAndSaysWhy() {
    QFETCH(bool, mounted);
    const test::FullDisk disk;
    if (mounted && !disk.isReady())
        QSKIP("this machine does not let the test mount a small file system");
    QTemporaryDir plain;
    const QString file = mounted ? disk.filePath(QStringLiteral("duel.zd"))
                                 : plain.filePath(QStringLiteral("duel.zd"));
    const QString appDir = QStringLiteral(ZARNOK_APPDIR "/");
    VirtualScheduler time;
    Random random(kSeed);
    Reader player;
    DuelRecorder recorder(time, player);
    VirtualAudioDevice audio(time, songLengthMs);
    GameMat mat(Services{time, random, recorder, audio}, appDir,
                plain.filePath(QStringLiteral("none.zdb")));
    installGame(mat);
    recorder.begin(mat, random.seed());
    player.messages.clear();  // the missing database
    {
        std::optional<test::FileSizeLimit> limit;
        if (!mounted)
            limit.emplace(100);
        QVERIFY(recorder.startRecording(file, nullptr));
        for (int i = 0; i < 3; ++i) {
            time.pause(4);
            input::mouseMove(time, *mat.P1PicMonsterZone[i]);
            input::windowState(time, *mat.Game_Mat, i % 2 == 0);
        }
    }
    QVERIFY(!recorder.isRecording());
    QCOMPARE(player.messages.size(), 1);
    QVERIFY2(player.messages.first().contains(mounted ? QLatin1String("No space left on device")
                                                      : QLatin1String("File too large")),
             qPrintable(player.messages.first()));
    QFile recorded(file);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QByteArray bytes = recorded.readAll();
    QVERIFY2(bytes.isEmpty() || bytes.endsWith('\n'), bytes.constData());
    recorder.stopRecording();
    QCOMPARE(player.messages.size(), 1);
}

void TestDuelRecorder::aRecordedDuelReplaysToTheSameMat() {
    QTemporaryDir folder;
    const QString appDir = QStringLiteral(ZARNOK_APPDIR "/");
    const QString database = folder.filePath(QStringLiteral("KorinCards.zdb"));
    QVERIFY(QFile::copy(appDir + QStringLiteral("KorinCards.zdb"), database));
    const QString file = folder.filePath(QStringLiteral("duel.zd"));

    VirtualScheduler time;
    Random random(kSeed);
    SlowPlayer player(time);
    DuelRecorder recorder(time, player);
    VirtualAudioDevice audio(time, songLengthMs);
    GameMat mat(Services{time, random, recorder, audio}, appDir, database);
    installGame(mat);
    time.setFailureReporter([&recorder](const QString& failure) { recorder.message(failure); });
    recorder.begin(mat, random.seed());
    time.runEvent([&mat] { Form_Load(mat); });

    time.pause(3.5);  // the set-up panel is open
    input::type(time, *mat.TxtDuelistName, QStringLiteral("42 Ann"));
    input::keyPress(time, *mat.TxtDuelistName, 13);
    // Started now, the file still holds the duel from the mat's load.
    QVERIFY(recorder.startRecording(file, nullptr));
    // A click and a hover that come while the deal pauses.
    time.postAfter(300, [&] { input::click(time, *mat.P1CmdDeal); });
    time.postAfter(350, [&] { input::mouseMove(time, *mat.P1PicCard[0]); });
    input::click(time, *mat.P1CmdDeal);
    time.pause(2);
    int monster = 0;
    while (monster < 5 && mat.isMagic(mat.P1Deck, mat.P1HandRow[monster]))
        ++monster;
    QVERIFY2(monster < 5, "the seed deals a monster");
    input::startDrag(time, *mat.P1PicCard[monster]);
    time.pause(0.4);
    input::drop(time, *mat.P1PicCard[monster], *mat.P1PicMonsterZone[0]);
    input::completeDrag(time, *mat.P1PicCard[monster]);
    for (int i = 0; i < 5; ++i)
        input::mouseMove(time, *mat.P1PicMonsterZone[0]);
    input::mouseDown(time, *mat.P1PicMonsterZone[0], 2);
    recorder.message(QStringLiteral("A word to the player"));
    input::windowState(time, *mat.Game_Mat, true);
    time.pause(1.9);
    input::windowState(time, *mat.Game_Mat, false);
    // Fast battles from here on move every later input on the game's clock.
    mat.frmBattle.speed = BattleSpeed::Fast;
    recorder.noteSpeed(BattleSpeed::Fast);
    input::click(time, *mat.P1CmdDeal);  // the computer's turn, with its battles
    time.pause(5);
    input::close(time, *mat.Game_Mat);
    time.pause(0.25);
    recorder.stopRecording();

    QFile recorded(file);
    QVERIFY(recorded.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString script = QString::fromUtf8(recorded.readAll());
    QVERIFY(script.contains(
        QStringLiteral("seed 4242\ndatabase %1\n").arg(*carddb::cardsChecksum(database))));
    QVERIFY(script.contains(QStringLiteral("type TxtDuelistName 42 Ann\n")));
    QVERIFY(script.contains(QStringLiteral("rclick P1PicMonsterZone 0 1\n")));
    QVERIFY(script.contains(QStringLiteral("held 0.700\nheld 1.200\n")));
    QVERIFY(script.contains(QStringLiteral(" speed normal\n")));
    QVERIFY(script.contains(QStringLiteral(" speed fast\n")));
    // Hovering on over a slot while nothing changes is recorded once: the first hover shows the
    // card's text, the rest change nothing.
    QCOMPARE(script.count(QStringLiteral("hover P1PicMonsterZone 0\n")), 1);

    QString output;
    QTextStream out(&output);
    Driver driver({appDir, database, 1u}, out);
    recorded.seek(0);
    QTextStream replay(&recorded);
    QCOMPARE(driver.run(replay), 0);
    const QString played = QJsonDocument(matState(mat)).toJson(QJsonDocument::Compact);
    QCOMPARE(output.trimmed().section(u'\n', -1), played);
}

// The journal starts on a fresh mat: a duel kept from the last close, brought back onto it,
// would replay as another duel. The recording under way ends without its file, the player hears
// why, and a later recording is refused for the same reason.
void TestDuelRecorder::aDuelBroughtBackIsNotRecorded() {
    QTemporaryDir folder;
    VirtualScheduler time;
    Random random(kSeed);
    Reader player;
    DuelRecorder recorder(time, player);
    VirtualAudioDevice audio(time, songLengthMs);
    GameMat mat(Services{time, random, recorder, audio}, QStringLiteral(ZARNOK_APPDIR "/"),
                folder.filePath(QStringLiteral("none.zdb")));
    installGame(mat);
    recorder.begin(mat, random.seed());
    player.messages.clear();  // the missing database
    const QString file = folder.filePath(QStringLiteral("duel.zd"));
    QVERIFY(recorder.startRecording(file, nullptr));
    recorder.duelBroughtBack();
    time.pause(0.1);
    QVERIFY(!recorder.isRecording());
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(recorder.failure().contains(QLatin1String("brought back")));
    QCOMPARE(player.messages.size(), 1);
    QVERIFY2(player.messages.first().contains(QDir::toNativeSeparators(file)),
             qPrintable(player.messages.first()));
    QString error;
    QVERIFY(!recorder.startRecording(file, &error));
    QCOMPARE(error, recorder.failure());
    QVERIFY(!QFileInfo::exists(file));
}

}  // namespace zarnok

QTEST_GUILESS_MAIN(zarnok::TestDuelRecorder)
#include "tst_duel_recorder.moc"
