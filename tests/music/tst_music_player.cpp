// SPDX-License-Identifier: GPL-3.0-or-later

// The background music on virtual time: songs follow each other in list order, the two buttons
// skip and stop, and an empty music folder plays nothing without a complaint.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "duel/mat_setup.h"
#include "engine/input.h"
#include "mp3_encoder.h"
#include "temp_mat.h"

using namespace zarnok;

namespace {

// Virtual seconds from the mat's start until the first song begins; a hundredth of a second
// earlier nothing plays yet.
constexpr double kFirstTick = 3.0;
// The songs are empty files: the virtual device plays what it cannot read for a minute.
constexpr double kSongLength = 60.0;
// Pause between two songs: once a song ends Timer1 runs at 200 ms, and the next song starts after
// it.
constexpr double kGap = 0.2;

// A mat whose program folder holds `songs` in its music folder.
class MusicMat : public TempMat {
public:
    // The folder is filled before the mat loads, so the game finds these songs when it reads its
    // music folder.
    explicit MusicMat(const QStringList& songs)
        : TempMat([&songs](const QDir& folder) {
              folder.mkdir(QStringLiteral("music"));
              for (const QString& song : songs) {
                  // Opening for writing creates an empty file; the temporary QFile closes it again
                  // at the end of the statement.
                  QFile(folder.filePath(QStringLiteral("music/") + song))
                      .open(QIODevice::WriteOnly);
              }
          }) {}

    // Advances virtual time, so timers and song ends fire as if `seconds` had passed.
    void wait(double seconds) { scheduler().pause(seconds); }
    // Fails the test when the click cannot be delivered, for example to a hidden or disabled
    // button.
    void click(Control* button) { QVERIFY(input::click(scheduler(), *button)); }
    // The list entry playing now, or empty when nothing plays.
    QString playing() {
        if (!audio().isPlaying())
            return {};
        // The device holds the full path; only the last part is compared with the list entries.
        return QFileInfo(audio().fileName()).fileName();
    }
    // Entries count from 1: entry 0 is unused, as the hand-made list {QString(), "tune.mp3"}
    // further down shows.
    QString song(int entry) { return mat().MusicFiles.at(entry); }
    VirtualAudioDevice& audio() { return driver().audio(); }
};

// Checks that both the play button's caption and tooltip and the on/off picture pair show the
// music as on or off.
void expectMusicShown(GameMat& mat, bool on) {
    QCOMPARE(mat.CmdMusicPlay->caption(), on ? QStringLiteral(">>") : QStringLiteral(">"));
    QCOMPARE(mat.CmdMusicPlay->tooltip(),
             on ? QStringLiteral("Next Song") : QStringLiteral("Play Music"));
    QCOMPARE(mat.ImgMusicOn->isVisible(), on);
    QCOMPARE(mat.ImgMusicOff->isVisible(), !on);
}

}  // namespace

class TestMusicPlayer : public QObject {
    Q_OBJECT
private slots:
    void songsFollowInListOrder_data();
    void songsFollowInListOrder();
    void songPathReachesTheMusicFolder();
    void songsThePlayerAddedPlayBesideTheGamesOwn();
    void songLastsAsLongAsItsFrames();
    void stopThenPlayStartsTheNextSong();
    void stopBetweenTwoSongsLetsTheDueSongStart();
    void playWhilePlayingSkipsToTheNextSong();
    void emptyListStartsNothing();
    void songsReopenTheSetUpPanelOnlyUntilANameIsConfirmed();
    void buttonsGiveTheFocusToTheDealButtonWhenItCanTakeIt();
    void volumeReachesTheDevice();
    void songsThatAllFailStopTheMusicUntilPlay_data();
    void songsThatAllFailStopTheMusicUntilPlay();
};

void TestMusicPlayer::songsFollowInListOrder_data() {
    QTest::addColumn<QStringList>("songs");
    QTest::newRow("one song repeats") << QStringList{QStringLiteral("alone.mp3")};
    QTest::newRow("three songs in turn")
        << QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")};
}

// Runs through the list twice to show that it wraps around. With three songs the turns 0 to 5 give
// entries 1, 2, 3, 1, 2, 3; with one song it restarts after every gap.
void TestMusicPlayer::songsFollowInListOrder() {
    QFETCH(QStringList, songs);
    MusicMat m(songs);
    // SongCount is the number of files found in the music folder.
    QCOMPARE(m.mat().SongCount, songs.size());
    m.wait(kFirstTick - 0.01);
    QCOMPARE(m.playing(), QString());
    m.wait(0.01);
    for (int turn = 0; turn < 2 * songs.size(); ++turn) {
        const int entry = turn % songs.size() + 1;
        QCOMPARE(m.mat().SongIdx, entry);
        QCOMPARE(m.playing(), m.song(entry));
        // Timer1 is idle while a song plays and only runs during the gap.
        QCOMPARE(m.mat().Timer1->interval(), 0);
        m.wait(kSongLength);
        QCOMPARE(m.playing(), QString());
        QCOMPARE(m.mat().Timer1->interval(), 200);
        m.wait(kGap);
    }
}

void TestMusicPlayer::songPathReachesTheMusicFolder() {
    MusicMat m({QStringLiteral("only.mp3")});
    m.wait(kFirstTick);
    // The device receives a path that exists on disk, not only a bare file name.
    QVERIFY(QFile::exists(m.audio().fileName()));
}

// A Music folder under UserDataDir adds its files to the game's own, so the mat is loaded again
// after UserDataDir is set.
void TestMusicPlayer::songsThePlayerAddedPlayBesideTheGamesOwn() {
    MusicMat m({QStringLiteral("game.mp3")});
    QTemporaryDir player;
    QDir(player.path()).mkpath(QStringLiteral("Music"));
    const QString own = QDir(player.path()).filePath(QStringLiteral("Music/own.mp3"));
    QFile(own).open(QIODevice::WriteOnly);
    m.mat().UserDataDir = player.path();
    Form_Load(m.mat());
    // One song from each folder.
    QCOMPARE(m.mat().SongCount, 2);
    QStringList played;
    m.wait(kFirstTick);
    for (int song = 0; song < 2; ++song) {
        QVERIFY(QFile::exists(m.audio().fileName()));
        played << QFileInfo(m.audio().fileName()).fileName();
        // Each song lasts kSongLength; after the gap the other one begins.
        m.wait(kSongLength + kGap);
    }
    // Only the set of songs played is checked, not which folder's song comes first.
    played.sort();
    QCOMPARE(played, QStringList({QStringLiteral("game.mp3"), QStringLiteral("own.mp3")}));
}

void TestMusicPlayer::songLastsAsLongAsItsFrames() {
    // Two seconds of silence at 44.1 kHz: 77 frames of 1152 samples, 2.011 s.
    const auto song = encodeMp3(std::vector<qint16>(2 * 44100 * 2, 0), Mp3Settings{});
    QVERIFY(song);
    // With the 77 frames of the comment above: 77 * 1152 * 1000 / 44100 = 2011 ms after integer
    // division.
    const qint64 lengthMs = qint64(song->audioFrames) * song->samplesPerFrame * 1000 / 44100;
    // The list starts empty; the file is written afterwards and the list is set by hand, so the
    // mat is not loaded again.
    MusicMat m({});
    QFile file(QDir(musicFolder(m.mat().AppDir)).filePath(QStringLiteral("tune.mp3")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(song->bytes);
    file.close();
    m.mat().SongCount = 1;
    m.mat().MusicFiles = QStringList{QString(), QStringLiteral("tune.mp3")};
    m.wait(kFirstTick);
    QCOMPARE(m.playing(), QStringLiteral("tune.mp3"));
    // The song started with the first tick; the set-up panel's animation has run on since.
    const qint64 endMs = qint64(kFirstTick * 1000) + lengthMs;
    // Waits until 5 ms before the computed end; the time already spent on the virtual clock is
    // subtracted so the target is absolute.
    m.wait((endMs - 5 - m.scheduler().elapsedMs()) / 1000.0);
    QCOMPARE(m.playing(), QStringLiteral("tune.mp3"));
    // 10 ms later the song is past its end and nothing plays.
    m.wait(0.01);
    QCOMPARE(m.playing(), QString());
}

// Stop 10 s into song 1; for five song lengths nothing starts and SongIdx stays at 1; play then
// starts song 2 at once, without a gap.
void TestMusicPlayer::stopThenPlayStartsTheNextSong() {
    MusicMat m({QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")});
    m.wait(kFirstTick + 10);
    m.click(m.mat().CmdMusicClose);
    expectMusicShown(m.mat(), false);
    m.wait(5 * kSongLength);
    QCOMPARE(m.playing(), QString());
    QCOMPARE(m.mat().SongIdx, 1);

    m.click(m.mat().CmdMusicPlay);
    expectMusicShown(m.mat(), true);
    QCOMPARE(m.playing(), m.song(2));
}

// Stop pressed during the gap after song 1 (63.1 s, gap ends at 63.2 s): the song already due
// still starts 0.1 s later, though the buttons already show the music as off.
void TestMusicPlayer::stopBetweenTwoSongsLetsTheDueSongStart() {
    MusicMat m({QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")});
    m.wait(kFirstTick + kSongLength + 0.1);
    QCOMPARE(m.playing(), QString());
    m.click(m.mat().CmdMusicClose);
    expectMusicShown(m.mat(), false);
    m.wait(0.1);
    QCOMPARE(m.playing(), m.song(2));

    // Play while song 2 plays stops it at once, and song 3 follows after the usual gap.
    m.click(m.mat().CmdMusicPlay);
    QCOMPARE(m.playing(), QString());
    m.wait(kGap);
    QCOMPARE(m.playing(), m.song(3));
}

// Play while a song plays stops it, and the next song starts after one gap rather than at once.
void TestMusicPlayer::playWhilePlayingSkipsToTheNextSong() {
    MusicMat m({QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
    m.wait(kFirstTick + 10);
    m.click(m.mat().CmdMusicPlay);
    expectMusicShown(m.mat(), true);
    m.wait(kGap - 0.01);
    QCOMPARE(m.playing(), QString());
    m.wait(0.01);
    QCOMPARE(m.playing(), m.song(2));
    // The skipped-to song plays its whole length before the list goes on.
    m.wait(kSongLength - 1);
    QCOMPARE(m.playing(), m.song(2));
}

// With no songs Timer1 never starts, the buttons change nothing, SongIdx stays 0 and no message
// appears.
void TestMusicPlayer::emptyListStartsNothing() {
    MusicMat m({});
    QCOMPARE(m.mat().SongCount, 0);
    m.wait(kFirstTick);
    QCOMPARE(m.mat().Timer1->interval(), 0);
    m.click(m.mat().CmdMusicClose);
    m.click(m.mat().CmdMusicPlay);
    m.click(m.mat().CmdMusicPlay);
    m.wait(kSongLength);
    QCOMPARE(m.playing(), QString());
    QCOMPARE(m.mat().SongIdx, 0);
    QCOMPARE(m.newMessages(), 0);
}

void TestMusicPlayer::songsReopenTheSetUpPanelOnlyUntilANameIsConfirmed() {
    MusicMat m({QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
    m.wait(kFirstTick);
    // The first song opens the set-up panel.
    QVERIFY(m.mat().PicEnterName->isVisible());
    m.mat().PicEnterName->hide();
    // Each new song shows the hidden panel again while no name is confirmed.
    m.wait(kSongLength + kGap);
    QCOMPARE(m.playing(), m.song(2));
    QVERIFY(m.mat().PicEnterName->isVisible());

    m.mat().TxtDuelistName->setText(QStringLiteral("Vex"));
    // Key code 13 confirms the typed name, which disables the panel.
    QVERIFY(input::keyPress(m.scheduler(), *m.mat().TxtDuelistName, 13));
    QVERIFY(!m.mat().PicEnterName->isEnabled());
    m.wait(kSongLength + kGap);
    // Two songs wrap back to entry 1, and the panel now stays hidden.
    QCOMPARE(m.playing(), m.song(1));
    QVERIFY(!m.mat().PicEnterName->isVisible());
}

// Each button asks for focus for P1CmdDeal, but only while that button is visible and enabled;
// hidden or disabled, it gets no request and no message appears.
void TestMusicPlayer::buttonsGiveTheFocusToTheDealButtonWhenItCanTakeIt() {
    MusicMat m({QStringLiteral("a.mp3")});
    QSignalSpy focus(m.mat().P1CmdDeal, &Control::focusRequested);
    m.click(m.mat().CmdMusicClose);
    m.click(m.mat().CmdMusicPlay);
    QCOMPARE(focus.count(), 2);
    m.mat().P1CmdDeal->hide();
    m.click(m.mat().CmdMusicClose);
    m.mat().P1CmdDeal->show();
    m.mat().P1CmdDeal->setEnabled(false);
    m.click(m.mat().CmdMusicPlay);
    QCOMPARE(focus.count(), 2);
    QCOMPARE(m.newMessages(), 0);
}

void TestMusicPlayer::volumeReachesTheDevice() {
    MusicMat m({});
    // The volume is held within 0 to 100, and the device receives the held value, not the one
    // asked for.
    for (const auto& [asked, kept] : {std::pair{30, 30}, {150, 100}, {-5, 0}}) {
        m.mat().mmcAudio.setVolume(asked);
        QCOMPARE(m.mat().mmcAudio.volume(), kept);
        QCOMPARE(m.audio().volume(), kept);
    }
}

void TestMusicPlayer::songsThatAllFailStopTheMusicUntilPlay_data() {
    QTest::addColumn<int>("songs");
    QTest::newRow("one song") << 1;
    QTest::newRow("three songs") << 3;
}

// No audio output: each song fails as it starts. The list is tried once, the set-up panel opens
// once and stays still, then nothing runs until the player presses the play button. The music
// that stops by itself leaves the focus where it is: in the name box being typed into.
void TestMusicPlayer::songsThatAllFailStopTheMusicUntilPlay() {
    QFETCH(int, songs);
    QStringList names;
    for (int n = 0; n < songs; ++n)
        names.append(QStringLiteral("s%1.mp3").arg(n));
    MusicMat m(names);
    // From here every song the device starts fails.
    m.audio().setFailing(true);
    QSignalSpy dealFocus(m.mat().P1CmdDeal, &Control::focusRequested);
    m.wait(kFirstTick + 1);
    QVERIFY(m.mat().PicEnterName->isVisible());
    // Counted only after the panel has opened: it must not change again.
    QSignalSpy panel(m.mat().PicEnterName, &Control::changed);
    m.wait(600);
    QCOMPARE(panel.count(), 0);
    QCOMPARE(dealFocus.count(), 0);
    // Every entry was tried once, so the index stops at the last one.
    QCOMPARE(m.mat().SongIdx, songs);
    expectMusicShown(m.mat(), false);
    QCOMPARE(m.mat().Timer1->interval(), 0);
    // Nothing is left scheduled on virtual time.
    QVERIFY(!m.scheduler().isBusy());

    // ">" tries the list once more; a song that plays resets the count of failures.
    m.click(m.mat().CmdMusicPlay);
    expectMusicShown(m.mat(), true);
    // Enough time for each song to fail in turn after its gap.
    m.wait(songs * kGap + 1);
    expectMusicShown(m.mat(), false);
    QCOMPARE(m.mat().SongIdx, songs);
    m.audio().setFailing(false);
    // With a working device the index wraps from the last entry, so song 1 starts at once.
    m.click(m.mat().CmdMusicPlay);
    QCOMPARE(m.playing(), m.song(1));
    // Five songs and gaps later the music is still on and playing.
    m.wait(5 * (kSongLength + kGap));
    expectMusicShown(m.mat(), true);
    QVERIFY(!m.playing().isEmpty());
}

QTEST_MAIN(TestMusicPlayer)
#include "tst_music_player.moc"
