// SPDX-License-Identifier: GPL-3.0-or-later

// The human's slot menus and the clicks on his monsters.
#include <QtTest>

#include "combat_mat.h"

using namespace zarnok;
using zarnok::test::CombatMat;

// Each slot right-clicks or clicks the human's zones on a CombatMat and reads back pictures,
// buttons, the recorded menus and the battle log.
class TestSlotMenus : public QObject {
    Q_OBJECT

private slots:
    void menuOpensOnlyForEnabledSlotsAndTheRightButton();
    void defenceModeAndBackToAttack();
    void dismissingKeepsTheMode();
    void magicCardShownAndHidden();
    void clickAttacksOnlyInAttackMode();
    void doubleClickFightsOnce();
};

void TestSlotMenus::menuOpensOnlyForEnabledSlotsAndTheRightButton() {
    CombatMat m;
    m.placeHuman(1, {QStringLiteral("Hero"), 1500, 900});

    // The second argument picks the menu entry; no menu is recorded, so this slot offered none.
    m.rightClick(m.mat.P1PicMonsterZone[0], 1);  // empty slot: its button is disabled
    // A mouse-down with 1 on a slot that holds a card records no menu either.
    m.time.runEvent([&m] { m.mat.P1PicMonsterZone[1]->onMouseDown(1); });
    QVERIFY(m.dialogs.menus.isEmpty());

    m.mat.P1CmdAttack[1]->setEnabled(false);  // fought this turn
    // With its attack button disabled the slot opens no menu, and its card stays face up.
    m.rightClick(m.mat.P1PicMonsterZone[1], 1);
    QVERIFY(m.dialogs.menus.isEmpty());
    QCOMPARE(m.mat.P1PicMonsterZone[1]->picture().describe(), QStringLiteral("card:Hero"));
}

void TestSlotMenus::defenceModeAndBackToAttack() {
    CombatMat m;
    m.placeHuman(1, {QStringLiteral("Hero"), 1500, 900});
    Control* zone = m.mat.P1PicMonsterZone[1];
    Control* button = m.mat.P1CmdAttack[1];

    // Entry 1 is Defence Mode: the card turns to the human's back, the attack button hides but
    // stays enabled, and the tooltip still gives the values.
    m.rightClick(zone, 1);
    QCOMPARE(zone->picture().describe(), QStringLiteral("back-p1"));
    QVERIFY(!button->isVisible());
    QVERIFY(button->isEnabled());
    QCOMPARE(zone->tooltip(), QStringLiteral("Hero  ATK:1500  DEF:900"));
    QVERIFY(m.mat.mnuMonsterOpt[1]->isChecked() && !m.mat.mnuMonsterOpt[0]->isChecked());

    // Entry 0 turns the card face up and shows the button again.
    m.rightClick(zone, 0);
    QCOMPARE(zone->picture().describe(), QStringLiteral("card:Hero"));
    QVERIFY(button->isVisible() && button->isEnabled());

    // The menu opens at the slot's right edge, with the slot's mode marked.
    QCOMPARE(m.dialogs.menus, (QStringList{"*Attack | Defence Mode @ 4275,4440",
                                           "Attack | *Defence Mode @ 4275,4440"}));
}

void TestSlotMenus::dismissingKeepsTheMode() {
    CombatMat m;
    // Placed in defence mode, as the menu's mark on Defence Mode shows.
    m.placeHuman(2, {QStringLiteral("Hero"), 1500, 900}, true);
    int assigned = 0;
    // Counts the picture assignments on the slot.
    m.mat.P1PicMonsterZone[2]->onPictureChange = [&assigned] { ++assigned; };

    // -1 dismisses the menu without a choice.
    m.rightClick(m.mat.P1PicMonsterZone[2], -1);

    // Slot 2's menu opens at 5775, 1500 right of slot 1's 4275.
    QCOMPARE(m.dialogs.menus, QStringList{"Attack | *Defence Mode @ 5775,4440"});
    QCOMPARE(m.mat.P1PicMonsterZone[2]->picture().describe(), QStringLiteral("back-p1"));
    QCOMPARE(assigned, 1);  // the current mode is applied anew
    QVERIFY(!m.mat.P1CmdAttack[2]->isVisible());
}

void TestSlotMenus::magicCardShownAndHidden() {
    CombatMat m;
    // Placed hidden, since the first menu marks Hide Card.
    m.placeMagic(3, QStringLiteral("Ember Rain"));
    Control* zone = m.mat.P1PicMagicZone[3];

    m.rightClick(zone, 0);
    QCOMPARE(zone->picture().describe(), QStringLiteral("card:Ember Rain"));
    QVERIFY(m.mat.P1CmdInitiate[3]->isVisible());

    m.rightClick(zone, 1);
    QCOMPARE(zone->picture().describe(), QStringLiteral("back-p1"));
    QVERIFY(!m.mat.P1CmdInitiate[3]->isVisible());

    m.rightClick(m.mat.P1PicMagicZone[0], 0);  // empty: "Initiate!" is disabled
    // Only two menus are recorded, so the empty slot offered none.
    QCOMPARE(m.dialogs.menus, (QStringList{"Show Card | *Hide Card @ 7275,6480",
                                           "*Show Card | Hide Card @ 7275,6480"}));
}

void TestSlotMenus::clickAttacksOnlyInAttackMode() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1500, 900});
    m.placeHuman(1, {QStringLiteral("Guard"), 500, 1900}, true);
    m.placeComputer(0, {QStringLiteral("Foe"), 1000, 800});

    // Slot 1 is in defence mode, so the click starts nothing and logs nothing.
    m.click(m.mat.P1PicMonsterZone[1]);
    QVERIFY(m.mat.LstBattleLog->items().isEmpty());

    // No target chosen: no battle, but the log gets a line.
    m.click(m.mat.P1PicMonsterZone[0]);
    QCOMPARE(m.mat.LstBattleLog->items().size(), 1);
    QVERIFY(!m.mat.frmBattle.loaded);

    // A visible but disabled button (the monster survived an attack) still lets a click attack.
    m.mat.P1CmdAttack[0]->setEnabled(false);
    // Picks the computer's slot 0 as the target before the attack click.
    m.click(m.mat.P2PicMonsterZone[0]);
    m.click(m.mat.P1PicMonsterZone[0]);
    // 1500 against 1000 costs the computer 500.
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("7500"));
}

void TestSlotMenus::doubleClickFightsOnce() {
    CombatMat m;
    m.placeHuman(0, {QStringLiteral("Hero"), 1500, 900});
    m.placeComputer(0, {QStringLiteral("Foe"), 1000, 800});
    m.placeComputer(1, {QStringLiteral("Foe2"), 1000, 800});
    // Picks the computer's slot 0 as the target.
    m.click(m.mat.P2OptAttack[0]);

    m.doubleClick(m.mat.P1PicMonsterZone[0]);

    // One log line and one loss of 500 show that the double click fights a single battle; two
    // battles would leave 7000.
    QCOMPARE(m.mat.LstBattleLog->items().size(), 1);
    QCOMPARE(m.mat.P2LabLifePts->caption(), QStringLiteral("7500"));
}

QTEST_MAIN(TestSlotMenus)
#include "test_slot_menus.moc"
