// SPDX-License-Identifier: GPL-3.0-or-later

// Card values and life points at and beyond their ends: a battle either applies a value the game
// can use or has no outcome with one message naming the card; life points never wrap. Run under
// the sanitized build too, where an overflow stops the test.
#include <QtTest>

#include "combat_mat.h"
#include "duel/game_mat.h"

using namespace zarnok;
using zarnok::test::CombatMat;

// One data-driven slot fights the human's attack against the computer monster's defence, then
// checks both life totals, the messages and that the window is closed.
class TestExtremeValues : public QObject {
    Q_OBJECT

private slots:
    void battleValues_data();
    void battleValues();
};

void TestExtremeValues::battleValues_data() {
    QTest::addColumn<QString>("attack");   // the human monster's, face up
    QTest::addColumn<QString>("defence");  // the computer monster's, face down
    QTest::addColumn<QString>("computerLifeBefore");
    QTest::addColumn<QString>("humanLife");
    QTest::addColumn<QString>("computerLife");
    QTest::addColumn<QString>("message");

    // An empty expected message means the battle must show none.
    const QString none;
    const QString maxLife = QStringLiteral("9223372036854775807");
    const QString minLife = QStringLiteral("-9223372036854775808");
    // Builds the one message the player gets; when both values are unusable, both are named in it,
    // the attack first.
    const auto unusable = [](const char* what) {
        return QStringLiteral(
                   "This battle has no outcome: %1 cannot be used. A card value must be "
                   "a whole number from 0 to 32767.")
            .arg(QLatin1String(what));
    };
    // 32767 against 0 takes the full value from the computer: 8000 - 32767 = -24767.
    QTest::newRow("largest value wins") << "32767"
                                        << "0"
                                        << "8000"
                                        << "8000"
                                        << "-24767" << none;
    // Against that defence the attacking human loses the difference: 8000 - 32767 = -24767.
    QTest::newRow("largest value defends") << "0"
                                           << "32767"
                                           << "8000"
                                           << "-24767"
                                           << "8000" << none;
    // Blanks are trimmed, so 1500 beats 1200 by 300 and the computer ends at 7700.
    QTest::newRow("blanks around a number") << " 1500 "
                                            << "1200"
                                            << "8000"
                                            << "8000"
                                            << "7700" << none;
    // One past 32767 is refused, and no life total changes.
    QTest::newRow("one past the largest")
        << "32768"
        << "100"
        << "8000"
        << "8000"
        << "8000" << unusable("the attack \"32768\" of the card \"Hero\"");
    QTest::newRow("negative") << "-1"
                              << "100"
                              << "8000"
                              << "8000"
                              << "8000" << unusable("the attack \"-1\" of the card \"Hero\"");
    QTest::newRow("64-bit largest")
        << "9223372036854775807"
        << "0"
        << "8000"
        << "8000"
        << "8000" << unusable("the attack \"9223372036854775807\" of the card \"Hero\"");
    QTest::newRow("64-bit smallest")
        << "100" << minLife << "8000"
        << "8000"
        << "8000" << unusable("the defence \"-9223372036854775808\" of the card \"Foe\"");
    QTest::newRow("both ends of 64 bits")
        << "9223372036854775807" << minLife << "8000"
        << "8000"
        << "8000"
        << unusable(
               "the attack \"9223372036854775807\" of the card \"Hero\" and the defence "
               "\"-9223372036854775808\" of the card \"Foe\"");
    // Twenty digits do not fit a 64-bit integer, yet the message repeats them as written.
    QTest::newRow("twenty digits on both sides")
        << "99999999999999999999"
        << "99999999999999999999"
        << "8000"
        << "8000"
        << "8000"
        << unusable(
               "the attack \"99999999999999999999\" of the card \"Hero\" and the defence "
               "\"99999999999999999999\" of the card \"Foe\"");
    // Exponent notation is not accepted as a whole number.
    QTest::newRow("not a number") << "1e3"
                                  << "100"
                                  << "8000"
                                  << "8000"
                                  << "8000" << unusable("the attack \"1e3\" of the card \"Hero\"");
    // The empty string becomes an invalid QVariant in battleValues, which gives no outcome and no
    // message.
    QTest::newRow("missing: no outcome, nothing to tell") << ""
                                                          << "100"
                                                          << "8000"
                                                          << "8000"
                                                          << "8000" << none;
    // -9223372036854775800 - 32767 would fall below the 64-bit minimum, so the total stops at
    // -9223372036854775808 instead of wrapping.
    QTest::newRow("life points stop at the smallest") << "32767"
                                                      << "0"
                                                      << "-9223372036854775800"
                                                      << "8000" << minLife << none;
    // From the 64-bit maximum, a loss of 1000 leaves 9223372036854774807.
    QTest::newRow("life points at the largest lose") << "1000"
                                                     << "0" << maxLife << "8000"
                                                     << "9223372036854774807" << none;
}

void TestExtremeValues::battleValues() {
    QFETCH(QString, attack);
    QFETCH(QString, defence);
    QFETCH(QString, computerLifeBefore);
    QFETCH(QString, message);
    CombatMat m;
    // An empty column stands for a card with no attack value at all, not for an empty string.
    const QVariant attackValue = attack.isEmpty() ? QVariant() : QVariant(attack);
    m.placeHuman(0, {QStringLiteral("Hero"), attackValue, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 100, defence}, true);
    // Parsed as a 64-bit integer, so the rows' extreme totals are set exactly.
    m.mat.P2Life.set(computerLifeBefore.toLongLong());

    m.attack(0, 0);

    QTEST(m.mat.P1LabLifePts->caption(), "humanLife");
    QTEST(m.mat.P2LabLifePts->caption(), "computerLife");
    // Each row allows exactly its one message, or none.
    QCOMPARE(m.dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // The window closes whether or not the battle had an outcome.
    QVERIFY(!m.mat.frmBattle.window->isVisible());
}

QTEST_MAIN(TestExtremeValues)
#include "test_extreme_values.moc"
