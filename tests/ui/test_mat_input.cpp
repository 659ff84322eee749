// SPDX-License-Identifier: GPL-3.0-or-later

// Input on the mat's views: mouse and keys reach the model through the input rules, and the name
// box shares its text with the model.
#include <QtTest>

#include "ui/control_item.h"
#include "ui/control_scene.h"
#include "ui/mat_window.h"
#include "ui/text_box_item.h"
#include "ui/twips_view.h"
#include "view_fixture.h"

using namespace zarnok;
using test::onScreen;
using test::showNow;

class TestMatInput : public QObject {
    Q_OBJECT
private slots:
    void textBoxAndModelShareTheText();
    void keysGoToTheOpenPanelsNameBox();
    void mouseAndKeysReachTheModelThroughInputRules();
    void disabledMatDimsAndRefusesClicks();
    void gameKeyCodes_data();
    void gameKeyCodes();
};

void TestMatInput::textBoxAndModelShareTheText() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    // The name box stands inside this panel, which starts hidden, so the panel is shown before the
    // scene is built.
    m.PicEnterName->show();
    QList<int> keys;
    m.TxtDuelistName->onKeyPress = [&keys](int code) { keys << code; };
    ControlScene scene(m, *m.Game_Mat, f.time);
    TwipsView view(&scene);
    view.resize(968, 680);
    showNow(view);
    auto* box = static_cast<TextBoxItem*>(scene.itemFor(m.TxtDuelistName));
    // The model's name starts as "Human", and the line edit shows it as soon as the item exists.
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("Human"));
    m.TxtDuelistName->setText(QStringLiteral("Korin"));
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("Korin"));
    // Selecting all five letters of "Korin" in the model selects them in the line edit, so the
    // typed "Mi" replaces the name instead of following it.
    m.TxtDuelistName->select(0, 5);
    QCOMPARE(box->lineEdit()->selectedText(), QStringLiteral("Korin"));
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Mi"));
    QCOMPARE(m.TxtDuelistName->text(), QStringLiteral("Mi"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    // The game codes come from the Qt keys, not from the typed letters: 'i' is typed in lower case
    // yet arrives as 'I', and Return arrives as 13.
    QCOMPARE(keys, QList<int>({'M', 'I', 13}));
}

// Keys typed while the set-up panel is open go to its name box, even when the focus was
// elsewhere (the panel still growing, or a click on the mat), and never to the mat's buttons.
void TestMatInput::keysGoToTheOpenPanelsNameBox() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    int deals = 0;
    m.P1CmdDeal->onClick = [&deals] { ++deals; };
    MatWindow window(m);
    window.resize(968, 680);
    showNow(window);
    // The click on the deal button gives it the focus, so the keys that follow would press it if
    // they were not sent on to the name box.
    QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {},
                      onScreen(window.view(), *m.P1CmdDeal));
    QCOMPARE(deals, 1);
    // The name is emptied first, so the whole text afterwards is exactly what the keys typed.
    m.TxtDuelistName->setText(QString());
    m.PicEnterName->show();
    QTest::keyClicks(&window.view(), QStringLiteral("Mi"));
    QTest::keyClick(&window.view(), Qt::Key_Space);
    // The space lands in the name box, and the deal count stays at 1, so the focused deal button
    // never took it.
    QCOMPARE(m.TxtDuelistName->text(), QStringLiteral("Mi "));
    QCOMPARE(deals, 1);
}

void TestMatInput::mouseAndKeysReachTheModelThroughInputRules() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    QStringList events;
    Control& deal = *m.P1CmdDeal;
    deal.onClick = [&events] { events << QStringLiteral("click"); };
    Control& slot = *m.P1PicMonsterZone[2];
    slot.onClick = [&events] { events << QStringLiteral("slot click"); };
    slot.onDblClick = [&events] { events << QStringLiteral("slot double"); };
    slot.onMouseDown = [&events](int button) { events << QStringLiteral("down %1").arg(button); };
    slot.onMouseMove = [&events] { events << QStringLiteral("move"); };
    MatWindow window(m);
    window.resize(968, 680);
    showNow(window);
    QWidget* viewport = window.view().viewport();
    const QPointF over = onScreen(window.view(), slot);
    // A plain move with no button held is sent straight to the viewport over the slot.
    QMouseEvent move(QEvent::MouseMove, over, viewport->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // Only containment is checked, because one move may come in as more than one event.
    QVERIFY(events.contains(QStringLiteral("move")));
    events.clear();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, onScreen(window.view(), deal));
    QCOMPARE(events, QStringList({QStringLiteral("click")}));
    events.clear();
    QTest::keyClick(viewport, Qt::Key_Space);  // the deal button has the focus now
    QCOMPARE(events, QStringList({QStringLiteral("click")}));
    events.clear();
    QTest::keyClick(viewport, Qt::Key_T, Qt::ShiftModifier);  // the turn key, in capitals too
    QCOMPARE(events, QStringList({QStringLiteral("click")}));
    events.clear();
    // A disabled button gives no click, whatever the input rules would do for it.
    deal.setEnabled(false);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, onScreen(window.view(), deal));
    QVERIFY(events.isEmpty());

    const QPoint atSlot = onScreen(window.view(), slot);
    QTest::mouseClick(viewport, Qt::RightButton, {}, atSlot);
    // The window system delivers a double click as a click, then the double click itself.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, atSlot);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, atSlot);
    // The clicks move the pointer over the slot, so the move events are dropped before the order
    // is compared.
    events.removeAll(QStringLiteral("move"));
    // A double click is one click and one double click, as the driver's dblclick.
    QCOMPARE(events, QStringList({QStringLiteral("down 2"), QStringLiteral("down 1"),
                                  QStringLiteral("slot click"), QStringLiteral("slot double")}));
}

void TestMatInput::disabledMatDimsAndRefusesClicks() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    int clicks = 0;
    m.P1CmdDeal->onClick = [&clicks] { ++clicks; };
    MatWindow window(m);
    showNow(window);
    m.Game_Mat->setEnabled(false);
    // Disabling the model's mat disables the whole view and lays a foreground brush over it, which
    // dims it.
    QVERIFY(!window.view().isEnabled());
    QVERIFY(window.view().foregroundBrush().style() != Qt::NoBrush);
    QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {},
                      onScreen(window.view(), *m.P1CmdDeal));
    QCOMPARE(clicks, 0);
    // The mat's caption becomes the window's title.
    m.Game_Mat->setCaption(QStringLiteral("My Zarnok! Game"));
    QCOMPARE(window.windowTitle(), QStringLiteral("My Zarnok! Game"));
}

// Return and keypad Enter both give 13, a letter gives its capital, a digit and space give their
// character codes, and a key with no game code, such as F5, gives 0.
void TestMatInput::gameKeyCodes_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    QTest::newRow("Return") << int(Qt::Key_Return) << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
    QTest::newRow("letter") << int(Qt::Key_K) << int('K');
    QTest::newRow("digit") << int(Qt::Key_7) << int('7');
    QTest::newRow("space") << int(Qt::Key_Space) << 32;
    QTest::newRow("no game code") << int(Qt::Key_F5) << 0;
}

void TestMatInput::gameKeyCodes() {
    QFETCH(int, qtKey);
    QFETCH(int, code);
    QCOMPARE(gameKeyCode(qtKey), code);
}

QTEST_MAIN(TestMatInput)
#include "test_mat_input.moc"
