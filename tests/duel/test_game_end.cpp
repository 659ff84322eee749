// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game: who scores, what the dialog says, and what "Continue" and "Quit" leave.
#include <QTest>

#include "driver.h"
#include "duel/game_end.h"
#include "engine/input.h"
#include "mat_fixture.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

const QString kWon = QStringLiteral(
    "Congratulations!  You won this battle.  You are a master duelist.  Do you want to continue?");
const QString kLost = QStringLiteral(
    "It looks like you have lost this one.  Do not despare.  Do you want to continue?");

// Sets both life totals directly, without a battle, so that CheckLifePoints alone decides the
// outcome.
void setLifePoints(GameMat& mat, int human, int computer) {
    mat.P1Life.set(human);
    mat.P2Life.set(computer);
}

}  // namespace

class GameEndTest : public QObject {
    Q_OBJECT

private slots:
    // A side at or below 0 loses. When both sides are at or below 0, the human counts as the loser
    // and the computer scores. At 1 life point the game goes on.
    void theLoserIsScored_data() {
        QTest::addColumn<int>("human");
        QTest::addColumn<int>("computer");
        QTest::addColumn<QString>("scores");  // human, computer
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("won");
        QTest::newRow("human at 0") << 0 << 2500 << "0 1" << true << false;
        QTest::newRow("computer below 0") << 300 << -200 << "1 0" << true << true;
        QTest::newRow("both at 0: the computer scores") << 0 << 0 << "0 1" << true << false;
        QTest::newRow("both below 0") << -10 << -500 << "0 1" << true << false;
        QTest::newRow("1 life point goes on") << 1 << 1 << "0 0" << false << false;
    }
    // No name is set, so the greeting uses the default "Human". When the game ends, the dialog
    // opens, the mat is disabled, and only the matching image is visible and playing, loaded from
    // AppDir plus "win.gif" or "lose.gif".
    void theLoserIsScored() {
        QFETCH(int, human);
        QFETCH(int, computer);
        QFETCH(bool, ends);
        QFETCH(bool, won);
        MatFixture f;
        GameMat& mat = f.mat;
        const GameEndForm& dialog = mat.frmGameEnd;
        setLifePoints(mat, human, computer);
        CheckLifePoints(mat);
        QTEST(mat.LabP1Score->caption() + QLatin1Char(' ') + mat.LabP2Score->caption(), "scores");
        QCOMPARE(dialog.window->isVisible(), ends);
        QCOMPARE(mat.Game_Mat->isEnabled(), !ends);
        if (ends) {
            QCOMPARE(dialog.LabMessage1->caption(), QStringLiteral("Hello Human:"));
            QCOMPARE(dialog.LabMessage2->caption(), won ? kWon : kLost);
            const Control* shown = won ? dialog.imgWin : dialog.imgLose;
            const Control* hidden = won ? dialog.imgLose : dialog.imgWin;
            QVERIFY(shown->isVisible() && shown->isPlaying());
            QVERIFY(!hidden->isVisible() && !hidden->isPlaying());
            QCOMPARE(shown->file(), mat.AppDir + (won ? "win.gif" : "lose.gif"));
        }
    }

    // A game scores once: a second check while the dialog is open changes nothing.
    void aSecondCheckWhileOpenScoresNothing() {
        MatFixture f;
        GameMat& mat = f.mat;
        setLifePoints(mat, 300, 0);
        CheckLifePoints(mat);
        // The human now falls below 0 as well, but since the dialog is already open the score
        // stays 1 to 0 and the message stays kWon.
        setLifePoints(mat, -100, 0);
        CheckLifePoints(mat);
        QCOMPARE(mat.LabP1Score->caption(), QStringLiteral("1"));
        QCOMPARE(mat.LabP2Score->caption(), QStringLiteral("0"));
        QCOMPARE(mat.frmGameEnd.LabMessage2->caption(), kWon);
        QVERIFY(mat.frmGameEnd.imgWin->isVisible());
    }

    // The computer fields three raiders face up against five weak human monsters and attacks
    // with the first of them: that battle ends the game, and the turn. One lost game, one point.
    void aTurnOfSeveralAttacksAfterTheEndScoresOnce() {
        MatFixture f;
        GameMat& mat = f.mat;
        // Both sides get 30 weak cards. The five raiders go in front of the computer's deck only,
        // so its first hand is made entirely of raiders.
        f.setDecks(weakDeck(30));
        Deck raiders;
        for (int i = 0; i < 5; ++i) {
            raiders.push_back(card(QStringLiteral("Raider %1").arg(i), 2000, 1000));
        }
        mat.P2Deck.insert(mat.P2Deck.begin(), raiders.begin(), raiders.end());
        f.duel();
        QVERIFY(input::click(f.time, *mat.P1CmdDeal));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(input::dragAndDrop(f.time, *mat.P1PicCard[i], mat.P1PicMonsterZone[i]));
        }
        // At 100 life, one raider attacking a weak card leaves 100 − (2000 − 100) = −1800, which
        // ends the game after the first battle.
        setLifePoints(mat, 100, 8000);
        int battles = 0;
        bool shown = false;
        // Counts each change of the battle window from hidden to visible, so a dialog shown once
        // counts as one battle.
        QObject::connect(mat.frmBattle.window, &Control::changed, [&] {
            battles += mat.frmBattle.window->isVisible() && !shown ? 1 : 0;
            shown = mat.frmBattle.window->isVisible();
        });
        QVERIFY(input::click(f.time, *mat.P1CmdDeal));
        QCOMPARE(battles, 1);  // the deciding battle ends the turn
        QCOMPARE(mat.P1LabLifePts->caption(), QStringLiteral("-1800"));
        QVERIFY(mat.frmGameEnd.window->isVisible());
        QCOMPARE(mat.LabP2Score->caption(), QStringLiteral("1"));
        QCOMPARE(mat.LabP1Score->caption(), QStringLiteral("0"));
    }

    void continueStartsANewGameWithTheSameDecks() {
        MatFixture f;
        GameMat& mat = f.mat;
        f.setDecks(weakDeck(40));
        f.mat.TxtDuelistName->setText(QStringLiteral("Mirel"));
        f.duel();
        input::click(f.time, *mat.P1CmdDeal);
        mat.LstBattleLog->addItem(QStringLiteral("Mirel:  A  ATK:1 <--Versus--> B  ATK:1"));
        setLifePoints(mat, -50, 700);
        CheckLifePoints(mat);
        QCOMPARE(mat.frmGameEnd.LabMessage1->caption(), QStringLiteral("Hello Mirel:"));
        // The click returns false because the mat is disabled while the end dialog is open.
        QVERIFY(!input::click(f.time, *mat.P1CmdDeal));  // the mat takes no input now
        // Continue resets both life totals to 8000, clears the log and resets the deal button. It
        // keeps the score and the deck position 5 that the first deal reached.
        QVERIFY(input::click(f.time, *mat.frmGameEnd.CmdContinue));
        QVERIFY(mat.Game_Mat->isEnabled());
        QVERIFY(!mat.frmGameEnd.window->isVisible());
        QVERIFY(!mat.frmGameEnd.imgLose->isPlaying());
        QCOMPARE(mat.P1LabLifePts->caption(), QStringLiteral("8000"));
        QCOMPARE(mat.P2LabLifePts->caption(), QStringLiteral("8000"));
        QCOMPARE(mat.LstBattleLog->items().size(), 0);
        QCOMPARE(mat.P1CmdDeal->caption(), QStringLiteral("Deal!"));
        QCOMPARE(mat.LabP2Score->caption(), QStringLiteral("1"));
        QVERIFY(!GameMat::hasPicture(mat.P1PicCard[0]));
        QCOMPARE(mat.P1DeckPos, 5);
        input::click(f.time, *mat.P1CmdDeal);
        // The new hand starts at deck row 5, right after the five rows dealt in the first game.
        QCOMPARE(mat.P1HandRow[0], 5);  // dealing goes on from the same deck position
        QCOMPARE(mat.P1CmdDeal->caption(), QStringLiteral("Your Turn"));
    }

    void quitEndsTheProgram() {
        MatFixture f;
        int quits = 0;
        // quitProgram is replaced by a counter so that Quit can be observed without the test
        // process exiting.
        f.mat.quitProgram = [&] { ++quits; };
        setLifePoints(f.mat, 0, 10);
        CheckLifePoints(f.mat);
        QVERIFY(input::click(f.time, *f.mat.frmGameEnd.CmdQuit));
        QCOMPARE(quits, 1);
        // Quitting shows no message dialog.
        QCOMPARE(f.dialogs.messages, QStringList());
    }

    void theDriverStopsReadingAtQuit() {
        QString output;
        QTextStream out(&output);
        // The path does not exist, so loading fails, as it does in the fixture.
        Driver driver({QStringLiteral("/nonexistent/"), QStringLiteral("NotSet"), 1u}, out);
        driver.start();
        setLifePoints(driver.mat(), -1, 500);
        CheckLifePoints(driver.mat());
        // The second line would fail, since the score is 1 rather than 99. A return value of 0 and
        // output ending in "quit\n" show that the driver stopped reading at the quit click.
        QString text = QStringLiteral("click frmGameEnd.CmdQuit\nexpect LabP2Score caption 99\n");
        QTextStream script(&text);
        QCOMPARE(driver.run(script), 0);
        QVERIFY(output.endsWith(QStringLiteral("quit\n")));
    }
};

QTEST_MAIN(GameEndTest)
#include "test_game_end.moc"
