// SPDX-License-Identifier: GPL-3.0-or-later

// The draws a kept duel carries over: a state brought back continues the same draws, and a text
// that is no such state changes nothing.
#include <QTest>

#include "engine/random.h"

using namespace zarnok;

class RandomTest : public QObject {
    Q_OBJECT

private slots:
    void stateContinuesTheDraws() {
        Random played(7u);
        for (int n = 0; n < 1000; ++n)
            played.next();
        Random brought(1u);
        QVERIFY(brought.restoreState(played.state()));
        QCOMPARE(brought.seed(), 7u);
        for (int n = 0; n < 100; ++n)
            QCOMPARE(brought.draw1ToN(40), played.draw1ToN(40));
        QCOMPARE(brought.state(), played.state());
    }

    void otherTextsAreRefused_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("empty") << QString();
        QTest::newRow("a seed alone") << QStringLiteral("7");
        QTest::newRow("words") << QStringLiteral("seven draws");
        QTest::newRow("a negative count") << QStringLiteral("7 -3");
        QTest::newRow("a third number") << QStringLiteral("7 3 1");
        // Replaying them would freeze the game for minutes.
        QTest::newRow("more draws than a lifetime of duels") << QStringLiteral("7 100000001");
    }
    void otherTextsAreRefused() {
        QFETCH(QString, state);
        Random random(5u);
        random.next();
        const QString before = random.state();
        QVERIFY(!random.restoreState(state));
        QCOMPARE(random.state(), before);
    }
};

QTEST_GUILESS_MAIN(RandomTest)
#include "test_random.moc"
