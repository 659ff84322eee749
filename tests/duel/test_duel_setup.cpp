// SPDX-License-Identifier: GPL-3.0-or-later

// The set-up panel's name box and pictures, and the battle log lines.
#include <QTest>

#include "duel/duel_setup.h"
#include "duel/turn_phase.h"
#include "engine/input.h"
#include "mat_fixture.h"

using namespace zarnok;
using namespace zarnok::test;

class DuelSetupTest : public QObject {
    Q_OBJECT

private slots:
    void focusSelectsTheWholeName() {
        MatFixture f;
        Control& box = *f.mat.TxtDuelistName;
        f.mat.PicEnterName->show();
        box.setText(QStringLiteral("Korin"));
        // On focus the whole text is selected: "Korin" gives start 0 and length 5, and an empty
        // name gives length 0.
        QVERIFY(input::gotFocus(f.time, box));
        QCOMPARE(box.selStart(), 0);
        QCOMPARE(box.selLength(), 5);
        box.setText(QString());
        box.select(0, 0);
        input::gotFocus(f.time, box);
        QCOMPARE(box.selLength(), 0);
    }

    void onlyPicturesZeroToFourFillInAName() {
        MatFixture f;
        // Indexes 5 and -1 fall outside 0..4 and leave the default name "Human" as it is; index 3
        // fills in "Dorran".
        ImgGreetPick_Click(f.mat, 5);
        ImgGreetPick_Click(f.mat, -1);
        QCOMPARE(f.mat.TxtDuelistName->text(), QStringLiteral("Human"));
        ImgGreetPick_Click(f.mat, 3);
        QCOMPARE(f.mat.TxtDuelistName->text(), QStringLiteral("Dorran"));
    }

    void theAttackingSideComesFirstInTheLog_data() {
        QTest::addColumn<TurnPhase>("phase");
        QTest::addColumn<QString>("line");
        QTest::newRow("the human's turn")
            << TurnPhase::HumanTurn << "Mirel:  Ash  ATK:1700 <--Versus--> Wall  DEF:2000";
        QTest::newRow("before the first deal")
            << TurnPhase::BeforeDeal << "Mirel:  Ash  ATK:1700 <--Versus--> Wall  DEF:2000";
        QTest::newRow("the computer's turn")
            << TurnPhase::ComputerTurn << "Computer:  Wall  DEF:2000 <--Versus--> Ash  ATK:1700";
    }
    void theAttackingSideComesFirstInTheLog() {
        QFETCH(TurnPhase, phase);
        MatFixture f;
        f.mat.TxtDuelistName->setText(QStringLiteral("Mirel"));
        f.duel();
        // With one earlier line in the log, the new line lands at index 1, and listIndex follows
        // it to the newest entry.
        f.mat.LstBattleLog->addItem(QStringLiteral("an earlier battle"));
        // On the human's turn, and before the first deal, the human's name and P1BattleText come
        // first. On the computer's turn, "Computer:" and P2BattleText lead.
        setTurnPhase(f.mat, phase);
        f.mat.P1BattleText = QStringLiteral("Ash  ATK:1700");
        f.mat.P2BattleText = QStringLiteral("Wall  DEF:2000");
        LogBattleLine(f.mat);
        QTEST(f.mat.LstBattleLog->items().last(), "line");
        QCOMPARE(f.mat.LstBattleLog->listIndex(), 1);
    }
};

QTEST_MAIN(DuelSetupTest)
#include "test_duel_setup.moc"
