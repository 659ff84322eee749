// SPDX-License-Identifier: GPL-3.0-or-later

// The duelists' statistics: what a run of games leaves, that the file survives the next start,
// what a corrupt file or a failed save does, and the lines the game-end dialog shows.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "duel/duel_setup.h"
#include "duel/game_end.h"
#include "duel/statistics.h"
#include "full_disk.h"
#include "mat_fixture.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

struct Game {
    bool won;
    qint64 margin;
};

// "won lost streak longest best worst"
QString describe(const DuelistRecord& r) {
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(r.won)
        .arg(r.lost)
        .arg(r.streak)
        .arg(r.longestStreak)
        .arg(r.bestMargin)
        .arg(r.worstMargin);
}

// A statistics file in a fresh folder, and the reports the player would have seen.
struct StatsFolder {
    QTemporaryDir dir;
    QStringList reports;

    QString file() const { return dir.filePath(QStringLiteral("statistics.json")); }
    std::unique_ptr<Statistics> open() {
        auto stats = std::make_unique<Statistics>(
            file(), [this](const QString& text) { reports.append(text); });
        stats->load();
        return stats;
    }
    void write(const QByteArray& bytes) const {
        QFile out(file());
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

QByteArray readAll(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(QList<Game>)

namespace {

const QByteArray kKorinWon = QByteArrayLiteral(
    R"({"format":"zarnok-statistics","version":1,"duelists":{"Korin":{"won":1,"lost":0,)"
    R"("streak":1,"longestStreak":1,"bestMargin":10,"worstMargin":10}}})");

// A record whose count is `won`, written as it stands in the file.
QByteArray withWon(const char* won) {
    return QByteArray(kKorinWon).replace("\"won\":1", QByteArray("\"won\":") + won);
}

}  // namespace

class StatisticsTest : public QObject {
    Q_OBJECT

private slots:
    void gamesMakeTheRecord_data() {
        QTest::addColumn<QList<Game>>("games");
        QTest::addColumn<QString>("record");  // won lost streak longest best worst
        QTest::newRow("one win") << QList<Game>{{true, 5400}} << "1 0 1 1 5400 5400";
        QTest::newRow("one loss below zero")
            << QList<Game>{{false, -8300}} << "0 1 0 0 -8300 -8300";
        QTest::newRow("a loss ends the streak, the longest stays")
            << QList<Game>{{true, 100}, {true, 200}, {true, 50}, {false, -40}, {true, 7000}}
            << "4 1 1 3 7000 -40";
        QTest::newRow("a second streak outgrows the first")
            << QList<Game>{{true, 10}, {false, -10}, {true, 1}, {true, 2}} << "3 1 2 2 10 -10";
        QTest::newRow("both down: a loss with margin 0")
            << QList<Game>{{false, 0}} << "0 1 0 0 0 0";
    }
    void gamesMakeTheRecord() {
        QFETCH(QList<Game>, games);
        StatsFolder folder;
        auto stats = folder.open();
        for (const Game& game : games)
            stats->record(QStringLiteral("Korin"), game.won, game.margin);
        QTEST(describe(stats->duelists().value(QStringLiteral("Korin"))), "record");
        QCOMPARE(stats->duelists().size(), 1);
        QVERIFY(folder.reports.isEmpty());
    }

    // Each name keeps its own record, and a fresh start reads back what the last one wrote; the
    // temporary file of the save is gone.
    void theRecordSurvivesTheNextStart() {
        StatsFolder folder;
        auto first = folder.open();
        first->record(QStringLiteral("Korin"), true, 1200);
        first->record(QStringLiteral("Ann"), false, -300);
        first->record(QStringLiteral("Korin"), false, -50);
        auto second = folder.open();
        QCOMPARE(second->duelists(), first->duelists());
        QCOMPARE(describe(second->duelists().value(QStringLiteral("Ann"))),
                 QStringLiteral("0 1 0 0 -300 -300"));
        QCOMPARE(folder.files(), QStringList{QStringLiteral("statistics.json")});
        QVERIFY(folder.reports.isEmpty());
    }

    // The opponent is a field of its own: no duelist's name passes for another's record against
    // another opponent, and the game-end lines name the opponent beside the name.
    void eachOpponentKeepsItsOwnRecord() {
        StatsFolder folder;
        auto first = folder.open();
        const DuelistKey namedLikeARecord{QStringLiteral("Bob vs Challenging"),
                                          OpponentKind::Classic};
        const DuelistKey challenging{QStringLiteral("Bob"), OpponentKind::Challenging};
        first->record(namedLikeARecord, true, 100);
        first->record(challenging, false, -200);
        first->record(QStringLiteral("Bob"), true, 300);
        auto second = folder.open();
        QCOMPARE(second->duelists(), first->duelists());
        QCOMPARE(second->duelists().size(), 3);
        QCOMPARE(describe(second->duelists().value(namedLikeARecord)),
                 QStringLiteral("1 0 1 1 100 100"));
        QCOMPARE(describe(second->duelists().value(challenging)),
                 QStringLiteral("0 1 0 0 -200 -200"));
        QVERIFY(
            summaryText(challenging, {}).startsWith(QLatin1String("Bob vs Challenging: 0 won")));
        QVERIFY(summaryText(QStringLiteral("Bob"), {}).startsWith(QLatin1String("Bob: 0 won")));
    }

    // A file of the version that kept the opponent in the name: a Challenging record comes
    // back under its duelist's name, and the next save writes the records with their opponent.
    void recordsByNameAlone() {
        StatsFolder folder;
        folder.write(R"({"format":"zarnok-statistics","version":1,"duelists":{"Korin":{"won":1,)"
                     R"("lost":0,"streak":1,"longestStreak":1,"bestMargin":10,"worstMargin":10},)"
                     R"("Korin vs Challenging":{"won":0,"lost":2,"streak":0,"longestStreak":0,)"
                     R"("bestMargin":-5,"worstMargin":-90}}})");
        auto stats = folder.open();
        QVERIFY(folder.reports.isEmpty());
        const DuelistKey challenging{QStringLiteral("Korin"), OpponentKind::Challenging};
        QCOMPARE(stats->duelists().keys(),
                 (QList<DuelistKey>{QStringLiteral("Korin"), challenging}));
        QCOMPARE(describe(stats->duelists().value(challenging)), QStringLiteral("0 2 0 0 -5 -90"));
        stats->record(challenging, true, 40);
        QVERIFY(readAll(folder.file()).contains(R"("opponent": "challenging")"));
        QCOMPARE(folder.open()->duelists(), stats->duelists());
        QVERIFY(folder.reports.isEmpty());
    }

    void corruptFileIsKeptAndReportedOnce_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("{\"format\": \"zarnok-stat\0\0\0", 26);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("another format")
            << QByteArray(R"({"format":"other","version":1,"duelists":{}})");
        QTest::newRow("a negative count")
            << QByteArray(R"({"format":"zarnok-statistics","version":1,"duelists":{"Korin":)"
                          R"({"won":-1,"lost":0,"streak":0,"longestStreak":0,"bestMargin":0,)"
                          R"("worstMargin":0}}})");
        QTest::newRow("a streak longer than the wins")
            << QByteArray(R"({"format":"zarnok-statistics","version":1,"duelists":{"Korin":)"
                          R"({"won":1,"lost":0,"streak":2,"longestStreak":2,"bestMargin":0,)"
                          R"("worstMargin":0}}})");
        QTest::newRow("a count far too large") << withWon("1e300");
        QTest::newRow("a count below the least number") << withWon("-1e300");
        QTest::newRow("a count past the largest whole number") << withWon("9007199254740993");
        QTest::newRow("a record with an unknown opponent")
            << QByteArray(R"({"format":"zarnok-statistics","version":2,"records":[{"duelist":)"
                          R"("Korin","opponent":"Ann","won":0,"lost":0,"streak":0,)"
                          R"("longestStreak":0,"bestMargin":0,"worstMargin":0}]})");
        QTest::newRow("a record without its duelist")
            << QByteArray(R"({"format":"zarnok-statistics","version":2,"records":[{)"
                          R"("opponent":"classic","won":0,"lost":0,"streak":0,)"
                          R"("longestStreak":0,"bestMargin":0,"worstMargin":0}]})");
        const QByteArray record = R"({"duelist":"Korin","opponent":"classic","won":0,"lost":0,)"
                                  R"("streak":0,"longestStreak":0,"bestMargin":0,"worstMargin":0})";
        QTest::newRow("the same record twice")
            << QByteArray(R"({"format":"zarnok-statistics","version":2,"records":[)" + record +
                          "," + record + "]}");
        QTest::newRow("a count that is text")
            << QByteArray(R"({"format":"zarnok-statistics","version":1,"duelists":{"Korin":)"
                          R"({"won":"3","lost":0,"streak":0,"longestStreak":0,"bestMargin":0,)"
                          R"("worstMargin":0}}})");
    }
    void corruptFileIsKeptAndReportedOnce() {
        QFETCH(QByteArray, bytes);
        StatsFolder folder;
        folder.write(bytes);
        auto stats = folder.open();
        QVERIFY(stats->duelists().isEmpty());
        QCOMPARE(folder.reports.size(), 1);
        const QString kept = folder.dir.filePath(QStringLiteral("statistics.corrupt.json"));
        QVERIFY2(folder.reports.first().contains(QDir::toNativeSeparators(kept)),
                 qPrintable(folder.reports.first()));
        QCOMPARE(readAll(kept), bytes);
        // Afresh: the next start finds nothing to report, and the next game saves a good file.
        folder.open();
        QCOMPARE(folder.reports.size(), 1);
        stats->record(QStringLiteral("Korin"), true, 10);
        QCOMPARE(describe(folder.open()->duelists().value(QStringLiteral("Korin"))),
                 QStringLiteral("1 0 1 1 10 10"));
        // A second bad file does not overwrite the first one kept.
        folder.write(bytes);
        folder.open();
        QCOMPARE(readAll(folder.dir.filePath(QStringLiteral("statistics.corrupt-2.json"))), bytes);
        QCOMPARE(folder.reports.size(), 2);
    }

    // A file of many megabytes is no statistics file: it is not read into memory whole.
    void hugeFileIsKeptAsCorrupt() {
        StatsFolder folder;
        {
            QFile out(folder.file());
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.resize(qint64{1} << 30));
        }
        QVERIFY(folder.open()->duelists().isEmpty());
        QCOMPARE(folder.reports.size(), 1);
        QCOMPARE(QFileInfo(folder.dir.filePath(QStringLiteral("statistics.corrupt.json"))).size(),
                 qint64{1} << 30);
    }

    // A statistics file that is there but cannot be opened (no permission to read it, a folder
    // or a FIFO in its place) is no corrupt file: it stays where it is, the player hears why,
    // and no save of this run replaces it.
    void unreadableFileStaysInPlace_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no permission to read") << "mode 000";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a FIFO") << "fifo";
    }
    void unreadableFileStaysInPlace() {
        QFETCH(QString, kind);
        StatsFolder folder;
        if (kind == QLatin1String("mode 000")) {
            if (geteuid() == 0)
                QSKIP("the superuser reads any file");
            folder.write(kKorinWon);
            QVERIFY(QFile::setPermissions(folder.file(), {}));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(folder.file()));
        } else {
            QCOMPARE(mkfifo(QFile::encodeName(folder.file()).constData(), 0600), 0);
        }
        auto stats = folder.open();
        QCOMPARE(folder.reports.size(), 1);
        QVERIFY2(folder.reports.first().contains(QLatin1String("could not be read")) &&
                     !folder.reports.first().contains(QLatin1String("kept as")),
                 qPrintable(folder.reports.first()));
        stats->record(QStringLiteral("Korin"), true, 10);
        QCOMPARE(folder.reports.size(), 1);
        QCOMPARE(QDir(folder.dir.path())
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("statistics.json")});
        QFile::setPermissions(folder.file(), QFile::ReadOwner | QFile::WriteOwner);
        if (kind == QLatin1String("mode 000"))
            QCOMPARE(readAll(folder.file()), kKorinWon);
    }

    // A full disk (or a file size limit) keeps the old file whole and tells the player once,
    // with the reason; the games still count.
    void fullDiskKeepsTheOldFile_data() { addFullDiskRows(); }
    void fullDiskKeepsTheOldFile() {
        QFETCH(bool, mounted);
        const FullDisk disk([](const QDir& dir) {
            QFile out(dir.filePath(QStringLiteral("statistics.json")));
            if (out.open(QIODevice::WriteOnly))
                out.write(kKorinWon);
        });
        if (mounted && !disk.isReady())
            QSKIP("this machine does not let the test mount a small file system");
        StatsFolder plain;
        const QString file =
            mounted ? disk.filePath(QStringLiteral("statistics.json")) : plain.file();
        if (!mounted)
            plain.write(kKorinWon);
        QStringList reports;
        Statistics stats(file, [&reports](const QString& text) { reports.append(text); });
        stats.load();
        {
            std::optional<FileSizeLimit> limit;
            if (!mounted)
                limit.emplace(64);
            for (int game = 0; game < 3; ++game)
                stats.record(QStringLiteral("Ann Marie Longname-Duelist"), true, 100);
        }
        QCOMPARE(readAll(file), kKorinWon);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains(mounted ? QLatin1String("No space left on device")
                                                  : QLatin1String("File too large")),
                 qPrintable(reports.first()));
        QCOMPARE(stats.duelists().value(QStringLiteral("Ann Marie Longname-Duelist")).won, 3);
    }

    // The data folder cannot be made (a file stands where it should be): the player hears of it
    // once, the games still count, and a save that works again keeps all of them.
    void failedSaveIsReportedOnceAndKeepsCounting() {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("Zarnok"));
        QFile(blocker).open(QIODevice::WriteOnly);
        QStringList reports;
        Statistics stats(blocker + QStringLiteral("/statistics.json"),
                         [&reports](const QString& text) { reports.append(text); });
        stats.load();
        stats.record(QStringLiteral("Korin"), true, 100);
        stats.record(QStringLiteral("Korin"), true, 200);
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().startsWith(QStringLiteral("The statistics could not be saved")));
        QCOMPARE(stats.duelists().value(QStringLiteral("Korin")).won, 2);
        QVERIFY(QFile::remove(blocker));
        stats.record(QStringLiteral("Korin"), false, -1);
        Statistics again(stats.file(), {});
        again.load();
        QCOMPARE(describe(again.duelists().value(QStringLiteral("Korin"))),
                 QStringLiteral("2 1 0 2 200 -1"));
    }

    // The dialog counts the game once, under the duelist's name, with the
    // margin of the two life points; a later check while it is open counts nothing.
    void gameEndCountsOnceAndShowsTheRecord() {
        StatsFolder folder;
        auto stats = folder.open();
        MatFixture f;
        GameMat& mat = f.mat;
        mat.recordGame = [&stats](const DuelistKey& duelist, bool won, qint64 margin) {
            stats->record(duelist, won, margin);
            return summaryText(duelist, stats->duelists().value(duelist));
        };
        setDuelistName(mat, QStringLiteral("Korin"));
        mat.P1Life.set(2500);
        mat.P2Life.set(-300);
        CheckLifePoints(mat);
        CheckLifePoints(mat);
        QCOMPARE(describe(stats->duelists().value(QStringLiteral("Korin"))),
                 QStringLiteral("1 0 1 1 2800 2800"));
        QCOMPARE(mat.frmGameEnd.LabStatistics->caption(),
                 QStringLiteral("Korin: 1 won, 0 lost\nLongest streak: 1\nBest margin: +2800\n"
                                "Worst margin: +2800"));
    }
};

QTEST_GUILESS_MAIN(StatisticsTest)
#include "test_statistics.moc"
