// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's own bad input: a time that is not a finite number of seconds within the bound,
// and an index out of every range, are errors that name the line, the command, the control and
// the index as written; the clock does not move. A card database another program keeps locked
// fails the run, unlike one that is missing, which the game itself handles.
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include "card_fixture.h"
#include "driver.h"

using namespace zarnok;

class TestDriverInput : public QObject {
    Q_OBJECT
private slots:
    void badInputIsAnErrorNamingIt_data();
    void badInputIsAnErrorNamingIt();
    void aDatabaseLockedForGoodFailsTheRun_data();
    void aDatabaseLockedForGoodFailsTheRun();
};

// Each bad time word is tried with wait, after and held, and each expects the same message, which
// names the command and the word exactly as written.
void TestDriverInput::badInputIsAnErrorNamingIt_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    const QString time = QStringLiteral(
        "error line 1: %1: a time is a number of seconds from 0 to 1000000, not \"%2\"\n");
    // The words cover values past the bound, a value that is not finite, a negative value, one
    // just over 1000000 and one that is not a number.
    for (const char* word : {"1e12", "1e300", "nan", "-5", "inf", "1000000.5", "soon"}) {
        QTest::addRow("wait %s", word) << QStringLiteral("wait %1").arg(QLatin1String(word))
                                       << time.arg(QStringLiteral("wait"), QLatin1String(word));
        QTest::addRow("after %s", word)
            << QStringLiteral("after %1 click P1CmdDeal").arg(QLatin1String(word))
            << time.arg(QStringLiteral("after"), QLatin1String(word));
        QTest::addRow("held %s", word) << QStringLiteral("held %1").arg(QLatin1String(word))
                                       << time.arg(QStringLiteral("held"), QLatin1String(word));
    }
    QTest::newRow("held 9e15") << QStringLiteral("held 9e15")
                               << time.arg(QStringLiteral("held"), QStringLiteral("9e15"));
    // The index rows expect the index as written, such as 2147483648 or -2147483649, so values
    // beyond the range of int are reported verbatim and not as a wrapped number.
    QTest::newRow("negative index")
        << QStringLiteral("click P1PicCard -1")
        << QStringLiteral("error line 1: click: no control P1PicCard -1\n");
    QTest::newRow("index past 2^31") << QStringLiteral("rclick P1PicMonsterZone 2147483648 0")
                                     << QStringLiteral(
                                            "error line 1: rclick: no control "
                                            "P1PicMonsterZone 2147483648\n");
    QTest::newRow("drag target index") << QStringLiteral("drag P1PicCard 0 P1PicMagicZone 5")
                                       << QStringLiteral(
                                              "error line 1: drag: no control "
                                              "P1PicMagicZone 5\n");
    // A bad index in get or expect is reported as a missing property or value, not as a missing
    // control.
    QTest::newRow("property index") << QStringLiteral("get P1PicCard 99 picture")
                                    << QStringLiteral(
                                           "error line 1: get: no property picture "
                                           "of P1PicCard 99\n");
    QTest::newRow("field index") << QStringLiteral("expect P1HandRow -2147483649 0")
                                 << QStringLiteral(
                                        "error line 1: expect: no value P1HandRow "
                                        "-2147483649\n");
}

void TestDriverInput::badInputIsAnErrorNamingIt() {
    QFETCH(QString, line);
    QFETCH(QString, error);
    QTemporaryDir folder;
    QString output;
    QTextStream out(&output);
    // The database path does not exist; the missing row of the other test shows that such a run
    // still succeeds.
    Driver driver({folder.path() + QLatin1Char('/'), QStringLiteral("/nonexistent.zdb"), 1u}, out);
    driver.start();
    // Output from start() is dropped, so only the script's error is compared.
    output.clear();
    QTextStream script(&line);
    QCOMPARE(driver.run(script), 1);
    out.flush();
    QCOMPARE(output, error);
    // The clock stays at 0, which shows that a rejected wait, after or held never advances time.
    QCOMPARE(driver.scheduler().elapsedMs(), 0);
}

void TestDriverInput::aDatabaseLockedForGoodFailsTheRun_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<int>("status");
    // Only the locked database fails the run with status 1; a missing one is left to the game.
    QTest::newRow("usable") << "cards.zdb" << 0;
    QTest::newRow("missing") << "none.zdb" << 0;
    QTest::newRow("locked") << "locked.zdb" << 1;
}

void TestDriverInput::aDatabaseLockedForGoodFailsTheRun() {
    QFETCH(QString, database);
    QFETCH(int, status);
    QTemporaryDir folder;
    // locked.zdb holds the same 40 cards as cards.zdb, so the lock is the only difference between
    // them, and none.zdb is never written.
    const QString locked = folder.filePath(QStringLiteral("locked.zdb"));
    testing::writeCards(folder.filePath(QStringLiteral("cards.zdb")), testing::numberedCards(40));
    testing::writeCards(locked, testing::numberedCards(40));
    // The exclusive transaction is held until lock leaves scope at the end of the test.
    const testing::HeldLock lock(locked, "BEGIN EXCLUSIVE");
    QVERIFY(lock.isHeld());
    // The lock is never let go: failing at once spares the wait.
    carddb::CardConnection::setBusyTimeout({});
    QString output;
    QTextStream out(&output);
    Driver driver({folder.path() + QLatin1Char('/'), folder.filePath(database), 1u}, out);
    QString line = QStringLiteral("wait 1");
    QTextStream script(&line);
    QCOMPARE(driver.run(script), status);
    out.flush();
    // A locked database both passes on the database's own error text and ends the output with the
    // driver's error line; the other rows show neither.
    QCOMPARE(output.contains(QStringLiteral("database is locked")), status == 1);
    QCOMPARE(output.endsWith(
                 QStringLiteral("error: the card database stayed locked by another program\n")),
             status == 1);
}

QTEST_MAIN(TestDriverInput)
#include "tst_driver_input.moc"
