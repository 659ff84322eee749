// SPDX-License-Identifier: GPL-3.0-or-later

// The battle routine: who is destroyed, who loses life points, what the mat shows afterwards.
#include <QtTest>

#include "combat/battle.h"
#include "combat_mat.h"

using namespace zarnok;
using zarnok::test::CardSpec;
using zarnok::test::CombatMat;

// Each test builds its own CombatMat, fights through attack(), which lets the human attack even
// from a face-down slot, and reads the mat's controls afterwards.
class TestBattle : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void survivingDefenderIsShownThenTurnedBack();
    void battleWindowShowsRealCardsAndValues();
    void callWithoutTargetStillLogsAndClears();
    void lifeBelowZeroIsWrittenNegative();
    void missingValueFightsWithoutOutcome();
    void secondBattleDuringRevealIsIgnored();
    void battleTakesOverTheFusionZoneWindow();
    void targetChoiceByClickingComputerMonster();
    void computerSlotWithoutPictureBecomesEmpty();
    void timer2PutsAwayButtonsOfEmptySlots();
};

// In every row the human's slot 1 attacks computer slot 3. A side fights with its ATK when face up
// and with its DEF when face down, and the log line names the value used.
void TestBattle::outcomes_data() {
    QTest::addColumn<int>("humanAtk");
    QTest::addColumn<int>("humanDef");
    QTest::addColumn<bool>("humanDown");
    QTest::addColumn<int>("computerAtk");
    QTest::addColumn<int>("computerDef");
    QTest::addColumn<bool>("computerDown");
    QTest::addColumn<QString>("humanLife");
    QTest::addColumn<QString>("computerLife");
    QTest::addColumn<QString>("humanSlot");
    QTest::addColumn<QString>("computerSlot");
    QTest::addColumn<QString>("computerTooltip");
    QTest::addColumn<QString>("log");

    // 1500 against 1200 destroys Foe and takes the difference, 300, from the computer: 8000 to
    // 7700.
    QTest::newRow("1500 destroys 1200") << 1500 << 900 << false << 1200 << 800 << false << "8000"
                                        << "7700"
                                        << "card:Hero"
                                        << "empty-monster"
                                        << ""
                                        << "Human:  Hero  ATK:1500 <--Versus--> Foe  ATK:1200";
    QTest::newRow("1200 falls to 1500") << 1200 << 900 << false << 1500 << 800 << false << "7700"
                                        << "8000"
                                        << "empty-monster"
                                        << "card:Foe"
                                        << "Foe  ATK:1500  DEF:800"
                                        << "Human:  Hero  ATK:1200 <--Versus--> Foe  ATK:1500";
    // Equal values destroy both monsters and cost neither side any life.
    QTest::newRow("tie destroys both") << 1300 << 900 << false << 1300 << 800 << false << "8000"
                                       << "8000"
                                       << "empty-monster"
                                       << "empty-monster"
                                       << ""
                                       << "Human:  Hero  ATK:1300 <--Versus--> Foe  ATK:1300";
    // A face-down defender with DEF 2000 beats ATK 1500: the attacker falls, the human loses 500,
    // and the defender is turned back with its hidden tooltip.
    QTest::newRow("face-down 2000 holds") << 1500 << 900 << false << 500 << 2000 << true << "7500"
                                          << "8000"
                                          << "empty-monster"
                                          << "back-p2"
                                          << "<Defence Mode>"
                                          << "Human:  Hero  ATK:1500 <--Versus--> Foe  DEF:2000";
    // A face-down loser still costs its owner the difference: 1500 against DEF 1000 takes 500 from
    // the computer.
    QTest::newRow("face-down 1000 falls") << 1500 << 900 << false << 500 << 1000 << true << "8000"
                                          << "7500"
                                          << "card:Hero"
                                          << "empty-monster"
                                          << ""
                                          << "Human:  Hero  ATK:1500 <--Versus--> Foe  DEF:1000";
    // The human fights from face down with DEF 1800 against ATK 1600: the computer's monster falls
    // and the computer loses 200.
    QTest::newRow("face-down human 1800 holds")
        << 700 << 1800 << true << 1600 << 800 << false << "8000"
        << "7800"
        << "back-p1"
        << "empty-monster"
        << ""
        << "Human:  Hero  DEF:1800 <--Versus--> Foe  ATK:1600";
}

// Besides the table's columns, the checks read each side's fallout from its slot picture:
// graveyard, drop mode, tooltip and attack option.
void TestBattle::outcomes() {
    QFETCH(int, humanAtk);
    QFETCH(int, humanDef);
    QFETCH(bool, humanDown);
    QFETCH(int, computerAtk);
    QFETCH(int, computerDef);
    QFETCH(bool, computerDown);
    CombatMat m;
    m.placeHuman(1, {QStringLiteral("Hero"), humanAtk, humanDef}, humanDown);
    m.placeComputer(3, {QStringLiteral("Foe"), computerAtk, computerDef}, computerDown);
    const QString foeText = m.mat.P2PicMonsterZone[3]->tooltip();

    m.attack(1, 3);

    QTEST(m.mat.P1LabLifePts->caption(), "humanLife");
    QTEST(m.mat.P2LabLifePts->caption(), "computerLife");
    QTEST(m.mat.P1PicMonsterZone[1]->picture().describe(), "humanSlot");
    QTEST(m.mat.P2PicMonsterZone[3]->picture().describe(), "computerSlot");
    QTEST(m.mat.P2PicMonsterZone[3]->tooltip(), "computerTooltip");
    // One battle writes exactly one log line.
    QCOMPARE(m.mat.LstBattleLog->items().size(), 1);
    QTEST(m.mat.LstBattleLog->items().first(), "log");
    // Every monster that fought is done for this turn cycle, and no target stays selected.
    QVERIFY(!m.mat.P1CmdAttack[1]->isEnabled());
    QVERIFY(!m.mat.P1CmdAttack[1]->isVisible());
    for (Control* option : m.mat.P2OptAttack)
        QVERIFY(!option->isSelected());

    // A fallen human slot shows the empty picture, accepts drops again and loses its tooltip. A
    // surviving one keeps all three as placeHuman left them, and the graveyard then shows none.
    const bool humanFell =
        m.mat.P1PicMonsterZone[1]->picture().kind() == Picture::Kind::EmptyMonster;
    QCOMPARE(m.mat.P1PicGraveyard->picture().describe(),
             humanFell ? QStringLiteral("card:Hero") : QStringLiteral("none"));
    QCOMPARE(m.mat.P1PicMonsterZone[1]->drop(), humanFell ? DropMode::Auto : DropMode::None);
    QCOMPARE(m.mat.P1PicMonsterZone[1]->tooltip().isEmpty(), humanFell);
    const bool computerFell =
        m.mat.P2PicMonsterZone[3]->picture().kind() == Picture::Kind::EmptyMonster;
    QCOMPARE(m.mat.P2PicGraveyard->picture().describe(),
             computerFell ? QStringLiteral("card:Foe") : QStringLiteral("none"));
    // The existing check below covers a defender that fought face down: it still reaches the
    // graveyard with its full text.
    if (computerFell) {
        // A face-down defender goes to the graveyard face up, with its full description.
        QCOMPARE(m.mat.P2PicGraveyard->tooltip(),
                 QStringLiteral("Foe  ATK:%1  DEF:%2").arg(computerAtk).arg(computerDef));
    }
    // The computer's option is put away only when its own monster fell, so a surviving defender
    // stays a target.
    QCOMPARE(m.mat.P2OptAttack[3]->isEnabled(), !computerFell);
    QCOMPARE(m.mat.P2OptAttack[3]->isVisible(), !computerFell);
    // Whole-number values raise no message.
    QVERIFY(m.dialogs.messages.isEmpty());
}

// Records each distinct picture-and-tooltip state of the defender's slot with its time. The slot
// is turned face up first, then given its full text, turned back while the text stays, and finally
// given "<Defence Mode>" again, 800 ms from the first state to the last.
void TestBattle::survivingDefenderIsShownThenTurnedBack() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1500, 900});
    m.placeComputer(2, {QStringLiteral("Wall"), 500, 2000}, true);
    QList<QPair<qint64, QString>> seen;
    Control* zone = m.mat.P2PicMonsterZone[2];
    // Consecutive equal states are dropped, so the count of four holds only if each step changes
    // something visible.
    QObject::connect(zone, &Control::changed, this, [&] {
        const QString now = zone->picture().describe() + QLatin1Char(' ') + zone->tooltip();
        if (seen.isEmpty() || seen.last().second != now)
            seen.append({m.time.elapsedMs(), now});
    });

    m.attack(0, 2);

    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen[0].second, QStringLiteral("card:Wall <Defence Mode>"));
    QCOMPARE(seen[1].second, QStringLiteral("card:Wall Wall  ATK:500  DEF:2000"));
    QCOMPARE(seen[2].second, QStringLiteral("back-p2 Wall  ATK:500  DEF:2000"));
    QCOMPARE(seen[3].second, QStringLiteral("back-p2 <Defence Mode>"));
    QCOMPARE(seen[3].first - seen[0].first, 800);
    // The attacker was destroyed after the look.
    QCOMPARE(m.mat.P1PicGraveyard->picture().describe(), QStringLiteral("card:Hero"));
}

// Captures the window at its first visible change: both real faces though the defender is face
// down, the full texts, the life points (6400 set here, 8000 untouched), the values fought with
// (ATK 1500 against DEF 2000), the flame timer's interval, and a closed mat under a modal window.
// Afterwards the window is hidden but stays loaded, and the mat is open again.
void TestBattle::battleWindowShowsRealCardsAndValues() {
    CombatMat m;
    m.mat.P1Life.set(6400);
    m.placeHuman(4, {QStringLiteral("Hero"), 1500, 900});
    m.placeComputer(0, {QStringLiteral("Wall"), 500, 2000}, true);
    const BattleForm& f = m.mat.frmBattle;
    QStringList shown;
    QObject::connect(f.window, &Control::changed, this, [&] {
        if (f.window->isVisible() && shown.isEmpty()) {
            for (const Control* c : {f.P1BattleCard, f.P2BattleCard})
                shown.append(c->picture().describe());
            for (const Control* c :
                 {f.LblP1BattleCardName, f.LblP2BattleCardName, f.LblP1LifePoints,
                  f.LblP2LifePoints, f.LblP1AttackValue, f.LblP2AttackValue})
                shown.append(c->caption());
            shown.append(QString::number(f.TmrFlames->interval()));
            shown.append(m.mat.Game_Mat->isEnabled() ? QStringLiteral("mat open")
                                                     : QStringLiteral("mat closed"));
            shown.append(f.modal ? QStringLiteral("modal") : QStringLiteral("modeless"));
        }
    });

    m.attack(4, 0);

    QCOMPARE(shown, (QStringList{"card:Hero", "card:Wall", "Hero  ATK:1500  DEF:900",
                                 "Wall  ATK:500  DEF:2000", "6400", "8000", "1500", "2000", "100",
                                 "mat closed", "modal"}));
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.loaded);
    QVERIFY(m.mat.Game_Mat->isEnabled());
}

// SetBattleValues prepares the match, then the target is deselected, so the button's click finds
// no target. The line is still logged, but the window is not loaded, nothing is destroyed, no life
// is lost and the button stays enabled for another try.
void TestBattle::callWithoutTargetStillLogsAndClears() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1500, 900});
    m.placeComputer(1, {QStringLiteral("Foe"), 1000, 800});
    SetBattleValues(m.mat, 0, 1);
    m.mat.P2OptAttack[1]->setSelected(false);

    m.click(m.mat.P1CmdAttack[0]);

    QVERIFY(!m.mat.frmBattle.loaded);
    QCOMPARE(m.mat.LstBattleLog->items(),
             QStringList{"Human:  Hero  ATK:1500 <--Versus--> Foe  ATK:1000"});
    QCOMPARE(m.mat.P2PicMonsterZone[1]->picture().describe(), QStringLiteral("card:Foe"));
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("8000"));
    QVERIFY(m.mat.P1CmdAttack[0]->isEnabled());
}

// 1200 against 1500 costs 300, taking 100 life points to -200, shown with its sign rather than
// stopped at zero.
void TestBattle::lifeBelowZeroIsWrittenNegative() {
    CombatMat m;
    m.mat.P1Life.set(100);
    m.placeHuman(0, {QStringLiteral("Hero"), 1200, 900});
    m.placeComputer(0, {QStringLiteral("Foe"), 1500, 800});

    m.attack(0, 0);

    QCOMPARE(m.mat.P1LabLifePts->caption(), QStringLiteral("-200"));
}

// Odd sits in slot 1 and never fights; its unusable attack "many" raises no message, since the one
// message names only the fought defender's defence. Blank's empty attack yields an empty label and
// an empty log value.
void TestBattle::missingValueFightsWithoutOutcome() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Blank"), QVariant(), 900});
    m.placeComputer(1, {QStringLiteral("Odd"), QStringLiteral("many"), 800}, true);
    m.placeComputer(2, {QStringLiteral("Foe"), 1000, QStringLiteral("x")}, true);

    m.attack(0, 2);

    const BattleForm& f = m.mat.frmBattle;
    QCOMPARE(f.LblP1AttackValue->caption(), QString());
    QCOMPARE(f.LblP2AttackValue->caption(), QString());
    // The empty attack is allowed and not told; the defence "x" cannot be used and is.
    QCOMPARE(m.dialogs.messages,
             QStringList{QStringLiteral(
                 "This battle has no outcome: the defence \"x\" of the card \"Foe\" cannot be "
                 "used. A card value must be a whole number from 0 to 32767.")});
    QVERIFY(!f.window->isVisible());
    // Nothing destroyed, no life lost; the revealed defender stays face up with its text.
    QCOMPARE(m.mat.P1PicMonsterZone[0]->picture().describe(), QStringLiteral("card:Blank"));
    QCOMPARE(m.mat.P2PicMonsterZone[2]->picture().describe(), QStringLiteral("card:Foe"));
    QCOMPARE(m.mat.P2PicMonsterZone[2]->tooltip(), QStringLiteral("Foe  ATK:1000  DEF:x"));
    QCOMPARE(m.mat.P1LabLifePts->caption(), QStringLiteral("8000"));
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("8000"));
    QCOMPARE(m.mat.LstBattleLog->items(),
             QStringList{"Human:  Blank  ATK: <--Versus--> Foe  DEF:x"});
    QVERIFY(!m.mat.P2OptAttack[2]->isSelected());
    QVERIFY(m.mat.P1CmdAttack[0]->isEnabled());
}

// The hook fires when the defender turns face up and queues a click on Other's button 400 ms
// later, inside the 800 ms look. Other's 2500 would beat DEF 2000 and cost the computer 500, so
// the unchanged 8000, the single log line and Other's still-enabled button show the click was
// ignored while Hero fell.
void TestBattle::secondBattleDuringRevealIsIgnored() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1500, 900});
    m.placeHuman(1, {QStringLiteral("Other"), 2500, 900});
    m.placeComputer(0, {QStringLiteral("Wall"), 500, 2000}, true);
    // Half-way through the defender's look the player clicks the other monster's button.
    m.mat.P2PicMonsterZone[0]->onPictureChange = [&m] {
        if (m.mat.P2PicMonsterZone[0]->picture().isFace())
            m.time.postAfter(400, [&m] { m.click(m.mat.P1CmdAttack[1]); });
    };

    m.attack(0, 0);

    QCOMPARE(m.mat.LstBattleLog->items().size(), 1);
    QCOMPARE(m.mat.P1PicGraveyard->picture().describe(), QStringLiteral("card:Hero"));
    QVERIFY(m.mat.P1CmdAttack[1]->isEnabled());
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("8000"));
}

// The window shown from the fusion zone never stands in a battle's way: the battle shows it
// anew, modal, and is fought.
void TestBattle::battleTakesOverTheFusionZoneWindow() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1500, 900});
    m.placeComputer(0, {QStringLiteral("Foe"), 1000, 800});
    m.click(m.mat.P2PicFusionZone);
    const BattleForm& f = m.mat.frmBattle;
    QVERIFY(f.window->isVisible());
    // shownModal latches: once the window has been visible and modal at any change, it stays true.
    bool shownModal = false;
    QObject::connect(f.window, &Control::changed, this,
                     [&] { shownModal = shownModal || (f.window->isVisible() && f.modal); });

    m.attack(0, 0);

    QVERIFY(shownModal);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(m.mat.LstBattleLog->items().size(), 1);
    QCOMPARE(m.mat.P2PicGraveyard->picture().describe(), QStringLiteral("card:Foe"));
    // Hero's 1500 destroys Foe's 1000 and takes 500: 8000 to 7500.
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("7500"));
    QVERIFY(m.mat.Game_Mat->isEnabled());
}

// Clicking empty slot 4 selects nothing, and clicking a monster selects its option. Selecting
// another option clears the first, so at most one target is selected.
void TestBattle::targetChoiceByClickingComputerMonster() {
    CombatMat m;
    m.placeComputer(3, {QStringLiteral("Foe"), 1000, 800});
    m.placeComputer(1, {QStringLiteral("Far"), 1000, 800});

    m.click(m.mat.P2PicMonsterZone[4]);
    for (Control* option : m.mat.P2OptAttack)
        QVERIFY(!option->isSelected());
    m.click(m.mat.P2PicMonsterZone[3]);
    QVERIFY(m.mat.P2OptAttack[3]->isSelected());
    m.click(m.mat.P2OptAttack[1]);
    QVERIFY(m.mat.P2OptAttack[1]->isSelected());
    QVERIFY(!m.mat.P2OptAttack[3]->isSelected());
}

void TestBattle::computerSlotWithoutPictureBecomesEmpty() {
    CombatMat m;
    m.placeComputer(2, {QStringLiteral("Foe"), 1000, 800});

    // The slot's reaction turns an absent picture into the empty-monster picture and clears the
    // tooltip.
    m.mat.P2PicMonsterZone[2]->setPicture(Picture::none());

    QCOMPARE(m.mat.P2PicMonsterZone[2]->picture().describe(), QStringLiteral("empty-monster"));
    QCOMPARE(m.mat.P2PicMonsterZone[2]->tooltip(), QString());
}

// All buttons and computer drags are switched on, including those of empty slots, so the checks
// can see which ones Timer2 puts away.
void TestBattle::timer2PutsAwayButtonsOfEmptySlots() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1500, 900});
    m.placeComputer(0, {QStringLiteral("Foe"), 1000, 800});
    for (int i = 0; i < 5; ++i) {
        m.mat.P1CmdAttack[i]->setEnabled(true);
        m.mat.P2OptAttack[i]->setEnabled(true);
        m.mat.P2PicMonsterZone[i]->setDrag(DragMode::Auto);
    }

    m.mat.Timer2->setInterval(100);
    // The clock runs past Timer2's 100 interval; after its tick the interval is 0, so it fires
    // once.
    m.time.pause(0.5);

    QCOMPARE(m.mat.Timer2->interval(), 0);
    QVERIFY(m.mat.P1CmdAttack[0]->isEnabled());
    QVERIFY(m.mat.P2OptAttack[0]->isEnabled());
    // Only the occupied slot 0 keeps its button and option; slots 1 to 4 have theirs disabled and
    // hidden.
    for (int i = 1; i < 5; ++i) {
        QVERIFY(!m.mat.P1CmdAttack[i]->isEnabled() && !m.mat.P1CmdAttack[i]->isVisible());
        QVERIFY(!m.mat.P2OptAttack[i]->isEnabled() && !m.mat.P2OptAttack[i]->isVisible());
    }
    // Dragging is switched off on every computer slot, occupied or not.
    for (Control* zone : m.mat.P2PicMonsterZone)
        QCOMPARE(zone->drag(), DragMode::Off);
}

QTEST_MAIN(TestBattle)
#include "test_battle.moc"
