// SPDX-License-Identifier: GPL-3.0-or-later

// The replay in the window reads a recording by the driver's rules: a time out of range or a file
// that is no regular file (a FIFO would block the game) is refused, naming the line; Escape on
// the mat stops a replay under way and gives the mat back to the player. The mat's state goes
// into ZARNOK_STATE_FILE only when that is a regular file.
#include <sys/stat.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/duel_replay.h"
#include "app/program.h"
#include "app/replay.h"
#include "diverging_replays.h"
#include "ui/twips_view.h"

using namespace zarnok;

// Each slot builds its own Program over a fresh QTemporaryDir given as the app folder, so no test
// sees another's files; each *_data slot feeds rows to the slot of the same name.
class TestWindowReplay : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends QStandardPaths to test locations, so the programs made here do not touch the
    // user's own settings or data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void badRecordingsAreRefused_data();
    void badRecordingsAreRefused();
    void escapeStopsTheReplay();
    void aReplayThatMayDivergeWarns_data();
    void aReplayThatMayDivergeWarns();
    void theStateGoesOnlyIntoARegularFile_data();
    void theStateGoesOnlyIntoARegularFile();
};

void TestWindowReplay::aReplayThatMayDivergeWarns_data() {
    // Each row gives a recording head and the warning it should raise, empty when the replay
    // should raise none.
    test::addDivergingReplayRows(QStringLiteral(ZARNOK_APPDIR "/KorinCards.zdb"));
}

// A recording under another seed or of other cards still plays, with a warning.
void TestWindowReplay::aReplayThatMayDivergeWarns() {
    QFETCH(QString, head);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("KorinCards.zdb"));
    // The program reads a copy of the shipped collection kept in the temporary folder beside the
    // recording.
    QVERIFY(QFile::copy(QStringLiteral(ZARNOK_APPDIR "/KorinCards.zdb"), database));
    const QString path = dir.filePath(QStringLiteral("duel.zd"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // After the head comes one action at second 1, so the recording has something to play.
    file.write((head + QStringLiteral("at 1 click P1CmdDeal\n")).toUtf8());
    file.close();
    Program program(dir.path() + QLatin1Char('/'), database);
    QString why;
    const auto replay = DuelReplay::read(program, path, &why);
    QVERIFY2(replay, qPrintable(why));
    const QStringList said = replay->warnings();
    // An empty warning expects none, and then the contains check below holds for the empty text.
    QCOMPARE(said.size(), warning.isEmpty() ? 0 : 1);
    QVERIFY2(said.join(u'\n').contains(warning), qPrintable(said.join(u'\n')));
}

void TestWindowReplay::badRecordingsAreRefused_data() {
    QTest::addColumn<QByteArray>("recording");  // empty: a FIFO
    QTest::addColumn<QString>("error");
    const QString time =
        QStringLiteral("line 2: a time is a number of seconds from 0 to 1000000, not \"%1\"");
    // Too large, negative, not a number, overflowing and not numeric: each word is tried after
    // both "at" and "held", giving ten rows besides the FIFO row.
    for (const char* word : {"3000000", "-5", "nan", "1e300", "soon"}) {
        QTest::addRow("at %s", word) << QByteArray("seed 1\nat ") + word + " click P1CmdDeal\n"
                                     << time.arg(word);
        QTest::addRow("held %s", word) << QByteArray("seed 1\nheld ") + word + "\n"
                                       << time.arg(word);
    }
    QTest::newRow("a FIFO") << QByteArray() << QStringLiteral("it is not a regular file");
}

void TestWindowReplay::badRecordingsAreRefused() {
    QFETCH(QByteArray, recording);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("duel.zd"));
    if (recording.isEmpty()) {
        // Opening a FIFO for reading blocks until a writer comes, so read must refuse it by its
        // file type alone or the test hangs.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(recording);
    }
    // none.zdb is never created; refusing a recording needs no card file.
    Program program(dir.path() + QLatin1Char('/'), dir.filePath(QStringLiteral("none.zdb")));
    QString why;
    QVERIFY(!DuelReplay::read(program, path, &why));
    QCOMPARE(why, error);
}

void TestWindowReplay::escapeStopsTheReplay() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("duel.zd"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The action at second 1000 keeps the replay under way while Escape is pressed.
    file.write("seed 1\nat 1000 click P1CmdDeal\n");
    file.close();
    Program program(dir.path() + QLatin1Char('/'), dir.filePath(QStringLiteral("none.zdb")));
    QVERIFY(replay::startReplay(program, path));
    program.window().show();
    QApplication::setActiveWindow(&program.window());
    program.onMatLoad();
    QVERIFY(replay::isReplaying(program));
    // While a replay runs, the player's view takes no input.
    QVERIFY(!program.window().view().isInteractive());
    QTest::keyClick(&program.window().view(), Qt::Key_Escape);
    QVERIFY(!replay::isReplaying(program));
    QVERIFY(program.window().view().isInteractive());
}

void TestWindowReplay::theStateGoesOnlyIntoARegularFile_data() {
    QTest::addColumn<QString>("kind");
    // Nothing is made for this row: writeStateFile must create the file itself.
    QTest::newRow("new file") << "file";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
}

// A FIFO nobody reads would keep the quitting program from ever ending.
void TestWindowReplay::theStateGoesOnlyIntoARegularFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    Program program(dir.path() + QLatin1Char('/'), dir.filePath(QStringLiteral("none.zdb")));
    // Only the FIFO and folder rows expect a warning saying the path is no regular file.
    if (kind != QLatin1String("file"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no regular file")));
    // The variable is set only around the call, so later rows and tests do not see it.
    qputenv("ZARNOK_STATE_FILE", QFile::encodeName(path));
    program.writeStateFile();
    qunsetenv("ZARNOK_STATE_FILE");
    QFile state(path);
    // A FIFO or folder stays as it was; only the new-file row ends with a regular file.
    QCOMPARE(QFileInfo(path).isFile(), kind == QLatin1String("file"));
    if (kind == QLatin1String("file")) {
        QVERIFY(state.open(QIODevice::ReadOnly));
        QVERIFY(
            QJsonDocument::fromJson(state.readAll()).object().contains(QStringLiteral("controls")));
    }
}

QTEST_MAIN(TestWindowReplay)
#include "tst_window_replay.moc"
