// SPDX-License-Identifier: GPL-3.0-or-later

// The battle window: flames over the loser, the countdown of its life points, the window's life
// between battles, "Battle!" and "Exit".
#include <QtTest>

#include "combat/battle_window.h"
#include "combat_mat.h"
#include "engine/input.h"

using namespace zarnok;
using zarnok::test::CombatMat;

// Each slot drives a CombatMat through one or more attacks and watches the battle window's
// controls through their changed signals, so both the states the window passes through and the
// state it leaves are checked.
class TestBattleWindow : public QObject {
    Q_OBJECT

private slots:
    void countdown_data();
    void countdown();
    void valueCaptionsDecideNothing();
    void flamesBurnOverTheLoser();
    void flameAndFlashFilesComeFromTheProgramFolder();
    void secondBattleKeepsTheLoadedWindow();
    void exitUnloadsAtAnyMoment_data();
    void exitUnloadsAtAnyMoment();
    void exitUnloadsAndTheNextBattleReloads();
    void fusionZoneShowsTheWindowAsItStands();
    void battleButtonReplaysFrom8000();
    void hugeDifferenceIsReportedAndTheWindowStillCloses();
};

// Rows give both card values, the loser's life captions in the order they appear, the loser's new
// total and the step per tick.
void TestBattleWindow::countdown_data() {
    QTest::addColumn<int>("humanValue");
    QTest::addColumn<int>("computerValue");
    QTest::addColumn<QStringList>("loserCounts");
    QTest::addColumn<QString>("newTotal");
    QTest::addColumn<int>("step");

    // A difference of 300 is counted down in ten ticks of 30, from 8000 to 7700.
    QTest::newRow("1800 against 1500")
        << 1800 << 1500 << QStringList{"8000", "7970", "7940", "7910", "7880", "7850",
                                       "7820", "7790", "7760", "7730", "7700"}
        << "7700" << 30;
    // Equal values count as a loss for the human, so the human's label shows only 8000 and the
    // step is 0.
    QTest::newRow("tie burns the human's card")
        << 1500 << 1500 << QStringList{"8000"} << "8000" << 0;
    // Ten ticks of 2 only reach 7980, so the counting stops 5 above the new total of 7975; the row
    // expects a difference of 25 to give a step of 2.
    QTest::newRow("difference 25 ends 5 above")
        << 1525 << 1500 << QStringList{"8000", "7998", "7996", "7994", "7992", "7990",
                                       "7988", "7986", "7984", "7982", "7980"}
        << "7975" << 2;
    // Ten ticks of 4 reach 7960, 5 below the new total of 7965; the row expects a difference of 35
    // to give a step of 4.
    QTest::newRow("difference 35 ends 5 below")
        << 1500 << 1535 << QStringList{"8000", "7996", "7992", "7988", "7984", "7980",
                                       "7976", "7972", "7968", "7964", "7960"}
        << "7965" << 4;
}

void TestBattleWindow::countdown() {
    QFETCH(int, humanValue);
    QFETCH(int, computerValue);
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), humanValue, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), computerValue, 100});
    const BattleForm& f = m.mat.frmBattle;
    // Strictly greater, so a tie makes the human the loser, as the tie row expects.
    const bool humanWins = humanValue > computerValue;
    Control* loserPoints = humanWins ? f.LblP2LifePoints : f.LblP1LifePoints;
    Control* winnerPoints = humanWins ? f.LblP1LifePoints : f.LblP2LifePoints;
    Control* loserHeading = humanWins ? f.LblP2LP : f.LblP1LP;
    Control* winnerHeading = humanWins ? f.LblP1LP : f.LblP2LP;
    bool winnerShown = false;
    // Latches true if the winner's heading is ever visible with its left under 3690; the test
    // expects that never to happen.
    QObject::connect(winnerHeading, &Control::changed, this, [&] {
        winnerShown = winnerShown || (winnerHeading->isVisible() && winnerHeading->left() < 3690);
    });
    QStringList counts;
    qint64 firstTick = -1;
    // Records each new caption of the loser's total and skips changes that keep the caption; the
    // second entry is the first countdown tick, and its time is kept.
    QObject::connect(loserPoints, &Control::changed, this, [&] {
        if (counts.isEmpty() || counts.last() != loserPoints->caption()) {
            counts.append(loserPoints->caption());
            if (counts.size() == 2)
                firstTick = m.time.elapsedMs();
        }
    });
    const Control* loserCard = humanWins ? f.P2BattleCard : f.P1BattleCard;
    const Control* winnerCard = humanWins ? f.P1BattleCard : f.P2BattleCard;
    int pointsTop = 0, pointsLeft = 0;
    // Keeps where the loser's total stood while its heading was shown, since both are hidden again
    // by the end.
    QObject::connect(loserHeading, &Control::changed, this, [&] {
        if (loserHeading->isVisible()) {
            pointsTop = loserPoints->top();
            pointsLeft = loserPoints->left();
        }
    });
    qint64 hiddenAt = -1;
    // Keeps the last moment the window was hidden, to time how long it lingers after the first
    // tick.
    QObject::connect(f.window, &Control::changed, this, [&] {
        if (!f.window->isVisible())
            hiddenAt = m.time.elapsedMs();
    });
    const qint64 start = m.time.elapsedMs();

    // The counts are filled by signals fired during this call, so every check below reads what the
    // whole battle left.
    m.attack(0, 0);

    QTEST(counts, "loserCounts");
    QTEST(humanWins ? f.LblP2NewLifePoints->caption() : f.LblP1NewLifePoints->caption(),
          "newTotal");
    QTEST(int(f.PointsStep), "step");
    QCOMPARE(winnerPoints->caption(), QStringLiteral("8000"));
    QVERIFY(!winnerShown);
    QVERIFY(!loserCard->isVisible());
    QVERIFY(winnerCard->isVisible());
    // The total counts where the lost card stood, under its heading.
    QCOMPARE(pointsTop, winnerCard->top() + 850);
    QCOMPARE(pointsLeft, humanWins ? winnerCard->left() + 1400 : winnerCard->left() - 1600);
    QCOMPARE(loserHeading->top(), pointsTop - 350);
    QVERIFY(!loserPoints->isVisible() && !loserHeading->isVisible());
    // The flame step ends at -2 in every row, the tie included.
    QCOMPARE(f.FlameStep, qint16(-2));
    // The tie has a single count, so it has no tick to time.
    if (counts.size() > 1) {
        // Two idle ticks, the flash, three flames, eleven ticks of burning, then the countdown.
        QCOMPARE(firstTick - start, 300 + 700 + 14 * 100 + 100);
        // After the first tick, nine more ticks of 100 finish the ten-tick countdown and the
        // window stays 700 longer; in the first row the first tick comes 2400 after the start and
        // the window hides 1600 later.
        QCOMPARE(hiddenAt - firstTick, 9 * 100 + 700);
    }
}

// The window's labels only show its numbers: in other words (a translation), or with a value that
// reads as none, the battle and its countdown are the same.
void TestBattleWindow::valueCaptionsDecideNothing() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1800, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 1500, 100});
    const BattleForm& f = m.mat.frmBattle;
    for (Control* label : {f.LblP1AttackValue, f.LblP2AttackValue}) {
        // Prefixes "ATK " to each attack caption the window writes; the caption set here fires
        // changed again, but it then already starts with the prefix, so the prefixing stops after
        // one round.
        QObject::connect(label, &Control::changed, this, [label] {
            if (!label->caption().startsWith(QLatin1String("ATK ")))
                label->setCaption(QStringLiteral("ATK ") + label->caption());
        });
    }

    m.attack(0, 0);

    QCOMPARE(f.LblP1AttackValue->caption(), QStringLiteral("ATK 1800"));
    // The outcome still follows the values 1800 and 1500: 8000 - 300 = 7700, on the window and on
    // the mat.
    QCOMPARE(f.LblP2NewLifePoints->caption(), QStringLiteral("7700"));
    QCOMPARE(f.LblP2LifePoints->caption(), QStringLiteral("7700"));
    QCOMPARE(int(f.PointsStep), 30);
    QVERIFY(f.P1BattleCard->isVisible());
    QVERIFY(!f.P2BattleCard->isVisible());
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("7700"));
}

void TestBattleWindow::flamesBurnOverTheLoser() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1800, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 1500, 100});
    const BattleForm& f = m.mat.frmBattle;
    QStringList lit;
    for (Control* flame : f.AnimatedGif1) {
        // Records each distinct index and place of a flame while it is visible and playing, in the
        // order the flames light up.
        QObject::connect(flame, &Control::changed, this, [&lit, flame] {
            const QString place =
                QStringLiteral("%1:%2,%3").arg(flame->index()).arg(flame->left()).arg(flame->top());
            if (flame->isVisible() && flame->isPlaying() && !lit.contains(place))
                lit.append(place);
        });
    }

    m.attack(0, 0);

    // A 2 x 2 square of 900-twip flames, 200 above and left of the computer's card.
    const int left = f.P2BattleCard->left() - 200, top = f.P2BattleCard->top() - 200;
    // The list must match in order, so flame 0 lights first and each place is recorded only once.
    QCOMPARE(lit, (QStringList{QStringLiteral("0:%1,%2").arg(left).arg(top),
                               QStringLiteral("1:%1,%2").arg(left + 900).arg(top),
                               QStringLiteral("2:%1,%2").arg(left).arg(top + 900),
                               QStringLiteral("3:%1,%2").arg(left + 900).arg(top + 900)}));
    // Every flame is out by the time the window closes.
    for (const Control* flame : f.AnimatedGif1)
        QVERIFY(!flame->isVisible());
    // The flash stays where it struck until the next battle.
    QVERIFY(f.AniGif->isVisible());
    // The flash shares the flames' left but sits at the card's own top.
    QCOMPARE(f.AniGif->left(), left);
    QCOMPARE(f.AniGif->top(), f.P2BattleCard->top());
}

void TestBattleWindow::flameAndFlashFilesComeFromTheProgramFolder() {
    CombatMat m;
    // The human loses by 500, so the human's total on the mat goes from 8000 to 7500 even without
    // the files.
    m.placeHuman(0, {QStringLiteral("Hero"), 1000, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 1500, 100});

    m.attack(0, 0);

    const BattleForm& f = m.mat.frmBattle;
    // Both paths are the mat's AppDir followed by the file name.
    QCOMPARE(f.AniGif->file(), m.mat.AppDir + QStringLiteral("Lightflash.gif"));
    QVERIFY(f.AniGif->isPlaying());
    for (const Control* flame : f.AnimatedGif1)
        QCOMPARE(flame->file(), m.mat.AppDir + QStringLiteral("flame1.gif"));
    // The files are not there: the places stay empty and the battle is fought all the same.
    QVERIFY(m.dialogs.messages.isEmpty());
    QCOMPARE(m.mat.P1LabLifePts->caption(), QStringLiteral("7500"));
}

void TestBattleWindow::secondBattleKeepsTheLoadedWindow() {
    CombatMat m;
    // The name caption is copied only when the window loads, so the later change to "Other:" must
    // not show.
    m.mat.LabP1Name->setCaption(QStringLiteral("Mira:"));
    m.placeHuman(0, {QStringLiteral("Hero"), 1800, 100});
    m.placeHuman(1, {QStringLiteral("Other"), 1000, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 1500, 100});
    m.placeComputer(1, {QStringLiteral("Foe2"), 900, 100});
    m.attack(0, 0);
    const BattleForm& f = m.mat.frmBattle;
    QCOMPARE(f.LabP1BattleName->caption(), QStringLiteral("Mira:"));
    QCOMPARE(f.LabP2BattleName->caption(), QStringLiteral("Computer:"));
    m.mat.LabP1Name->setCaption(QStringLiteral("Other:"));
    QList<int> intervals;
    QObject::connect(f.TmrFlames, &Control::changed, this,
                     [&] { intervals.append(f.TmrFlames->interval()); });

    // Other at 1000 beats Foe2 at 900 by 100, taking the computer from 7700 to 7600.
    m.attack(1, 1);

    QCOMPARE(f.LabP1BattleName->caption(), QStringLiteral("Mira:"));
    QCOMPARE(intervals.first(), 100);  // no load: the 150 of the load never comes
    QCOMPARE(f.LblP2LifePoints->caption(), QStringLiteral("7600"));
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("7600"));
}

void TestBattleWindow::exitUnloadsAtAnyMoment_data() {
    // Times after the attack begins; with the first countdown row's timings the flash runs from
    // 300 to 1000, the flames to 2400 and the countdown to 3300, and the window lingers until
    // 4000.
    QTest::addColumn<int>("exitAfterMs");
    QTest::newRow("during the flash") << 500;
    QTest::newRow("during the flames") << 1500;
    QTest::newRow("during the countdown") << 2650;
    QTest::newRow("while the window lingers") << 3700;
}

void TestBattleWindow::exitUnloadsAtAnyMoment() {
    QFETCH(int, exitAfterMs);
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1800, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 1500, 100});
    // Schedules a click on Command1, "Exit", for that moment of the battle.
    m.time.postAfter(exitAfterMs, [&m] { m.click(m.mat.frmBattle.Command1); });

    m.attack(0, 0);
    // The pause lets any pending timer fire, so a timer still running after the exit would show in
    // the checks below.
    m.time.pause(5);

    // Nothing of the battle is left in the window, and the mat got its outcome at once.
    const BattleForm& f = m.mat.frmBattle;
    QVERIFY(!f.loaded);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.TmrFlames->interval(), 0);
    QCOMPARE(f.TmrBattlePts->interval(), 0);
    QVERIFY(!f.AniGif->isVisible());
    QVERIFY(!f.AniGif->isPlaying());
    for (const Control* flame : f.AnimatedGif1)
        QVERIFY(!flame->isVisible());
    // The window's own label holds 6320 while the mat's total shows the outcome 8000 - 300 = 7700,
    // so the two are kept apart.
    QVERIFY(f.P2BattleCard->isVisible());
    QCOMPARE(f.LblP2LifePoints->caption(), QStringLiteral("6320"));
    QCOMPARE(f.LblP2LifePoints->left(), 4200);
    QVERIFY(f.LblP2LifePoints->isVisible());
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("7700"));
    QVERIFY(m.mat.Game_Mat->isEnabled());
    QVERIFY(m.dialogs.messages.isEmpty());
}

void TestBattleWindow::exitUnloadsAndTheNextBattleReloads() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1800, 100});
    m.placeHuman(1, {QStringLiteral("Other"), 1000, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 1500, 100});
    m.placeComputer(1, {QStringLiteral("Foe2"), 900, 100});
    const BattleForm& f = m.mat.frmBattle;
    // "Exit" half-way through the flames: the modal show returns and the battle is applied.
    m.time.postAfter(1500, [&m] { m.click(m.mat.frmBattle.Command1); });
    // Returns after the exit, with the battle already applied to the mat.
    m.attack(0, 0);
    QVERIFY(!f.loaded);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.TmrFlames->interval(), 0);
    // Unloading puts back the window's designed captions, pictures and places.
    QCOMPARE(f.LabP1BattleName->caption(), QStringLiteral("Human"));
    QCOMPARE(f.LblP1AttackValue->caption(), QStringLiteral("Label1"));
    QCOMPARE(f.P1BattleCard->picture().describe(), QStringLiteral("none"));
    QVERIFY(!f.AnimatedGif1[0]->isVisible());
    QCOMPARE(f.AnimatedGif1[0]->left(), 4200);
    QVERIFY(m.mat.Game_Mat->isEnabled());
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("7700"));

    // Set before the next battle, so the reload reads the new name.
    m.mat.LabP1Name->setCaption(QStringLiteral("Mira:"));
    QList<int> intervals;
    QObject::connect(f.TmrFlames, &Control::changed, this,
                     [&] { intervals.append(f.TmrFlames->interval()); });
    m.attack(1, 1);

    // A fresh load starts the flame timer at 150 before the battle's 100, unlike the second battle
    // of a window that stayed loaded.
    QCOMPARE(intervals.mid(0, 2), (QList<int>{150, 100}));
    QCOMPARE(f.LabP1BattleName->caption(), QStringLiteral("Mira:"));
    QVERIFY(f.loaded);
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("7600"));
}

void TestBattleWindow::fusionZoneShowsTheWindowAsItStands() {
    CombatMat m;
    const BattleForm& f = m.mat.frmBattle;

    // Before any battle the window loads and plays its designed "Label1" values as 0 against 0.
    m.click(m.mat.P2PicFusionZone);
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.modal);
    QVERIFY(m.mat.Game_Mat->isEnabled());
    // The load starts the flame timer at 150, as in any first battle.
    QCOMPARE(f.TmrFlames->interval(), 150);
    m.time.pause(6);
    // 0 against 0 is a tie, so the human's card burns and the new total stays at 8000.
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.P1BattleCard->isVisible());
    QCOMPARE(f.LblP1NewLifePoints->caption(), QStringLiteral("8000"));
    QVERIFY(m.dialogs.messages.isEmpty());

    // Once loaded, it only shows itself: nothing plays.
    m.click(m.mat.P2PicFusionZone);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.TmrFlames->interval(), 0);
    m.time.pause(6);
    QVERIFY(f.window->isVisible());
}

void TestBattleWindow::battleButtonReplaysFrom8000() {
    CombatMat m;
    // The computer starts at 3000, so the battle leaves the mat at 2700 while the replay restarts
    // from 8000.
    m.mat.P2Life.set(3000);
    m.placeHuman(0, {QStringLiteral("Hero"), 1800, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 1500, 100});
    m.attack(0, 0);
    const BattleForm& f = m.mat.frmBattle;
    QCOMPARE(f.LblP2LifePoints->caption(), QStringLiteral("2700"));
    m.click(m.mat.P2PicFusionZone);

    // "Battle!" holds the focus: the space key presses it.
    QVERIFY(input::keyPress(m.time, *f.Command3, 32));
    // The replay starts both totals from 8000, not from the mat's values.
    QCOMPARE(f.LblP1LifePoints->caption(), QStringLiteral("8000"));
    QCOMPARE(f.LblP2LifePoints->caption(), QStringLiteral("8000"));
    QVERIFY(f.P2BattleCard->isVisible());
    m.time.pause(6);

    QVERIFY(!f.window->isVisible());
    // The replay counts the window down to 7700 but leaves the mat's 2700 as it was.
    QCOMPARE(f.LblP2LifePoints->caption(), QStringLiteral("7700"));
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("2700"));
}

void TestBattleWindow::hugeDifferenceIsReportedAndTheWindowStillCloses() {
    CombatMat m;
    // 999999 is far above 32767, the largest card value the game uses.
    m.placeHuman(0, {QStringLiteral("Titan"), 999999, 100});
    m.placeComputer(0, {QStringLiteral("Foe"), 1, 100});

    m.attack(0, 0);

    // A value beyond 32767 cannot be used: the player is told, the window still closes and the
    // battle has no outcome.
    QCOMPARE(m.dialogs.messages.size(), 1);
    QVERIFY(m.dialogs.messages.first().startsWith(
        QStringLiteral("This battle has no outcome: the attack \"999999\" of the card \"Titan\"")));
    QVERIFY(!m.mat.frmBattle.window->isVisible());
    // With no outcome, the computer keeps its 8000.
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("8000"));
}

QTEST_MAIN(TestBattleWindow)
#include "test_battle_window.moc"
