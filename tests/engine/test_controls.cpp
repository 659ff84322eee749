// SPDX-License-Identifier: GPL-3.0-or-later

// Picture identity, control reachability and the order in which a drag and drop raises events.
#include <QTest>

#include "engine/control.h"
#include "engine/input.h"
#include "engine/virtual_scheduler.h"

using namespace zarnok;

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIdentityComparesKindsNotPixels() {
        const QByteArray red("red picture bytes");
        // Identity goes by kind and card name: two faces that differ only in their bytes compare
        // equal, while the backs of different players, or faces of different cards, do not.
        QVERIFY(Picture::emptyMonster() == Picture::emptyMonster());
        QVERIFY(!(Picture::emptyMonster() == Picture::emptyMagic()));
        QVERIFY(!(Picture::backP1() == Picture::backP2()));
        QVERIFY(Picture::face("Ash Wyrm", red) == Picture::face("Ash Wyrm", QByteArray()));
        QVERIFY(!(Picture::face("Ash Wyrm", red) == Picture::face("Ember Imp", red)));
        QVERIFY(Picture::none().isNone());
        // describe gives "card:" and the card name for faces and a fixed word for the other
        // pictures; the event logs below compare against these texts.
        QCOMPARE(Picture::face("Ash Wyrm", red).describe(), QStringLiteral("card:Ash Wyrm"));
        QCOMPARE(Picture::backP2().describe(), QStringLiteral("back-p2"));
    }

    void everyAssignmentRaisesThePictureChange() {
        Control slot(Control::Kind::PictureBox, "P1PicMonsterZone", 0);
        int changes = 0;
        // The handler counts assignments, not changes of picture.
        slot.onPictureChange = [&] { ++changes; };
        slot.setPicture(Picture::emptyMonster());
        slot.setPicture(Picture::emptyMonster());  // the same picture again still counts
        QCOMPARE(changes, 2);
    }

    void optionsOfOneGroupExcludeEachOther() {
        QList<Control*> group;
        Control a(Control::Kind::Option, "P2OptAttack", 0),
            b(Control::Kind::Option, "P2OptAttack", 1);
        group << &a << &b;
        a.setGroup(&group);
        b.setGroup(&group);
        // Both controls point at the same group list, so selecting b clears a.
        a.setSelected(true);
        b.setSelected(true);
        QVERIFY(!a.isSelected());
        QVERIFY(b.isSelected());
    }

    void inputReachesOnlyShownEnabledControls() {
        VirtualScheduler time;
        Control window(Control::Kind::Window, "Game_Mat");
        Control panel(Control::Kind::Panel, "PicEnterName", Control::kNoIndex, &window);
        Control button(Control::Kind::Button, "Command1", Control::kNoIndex, &panel);
        int clicks = 0;
        button.onClick = [&] { ++clicks; };
        // click returns whether the input reached the control: it does only while the button, its
        // panel and its window are all shown and enabled.
        QVERIFY(input::click(time, button));
        panel.hide();
        QVERIFY(!input::click(time, button));
        panel.show();
        window.setEnabled(false);
        QVERIFY(!input::click(time, button));
        QCOMPARE(clicks, 1);
        // With kNoIndex the full name is the bare name; an indexed control gets its index after a
        // space, as "P1PicCard 1" further down shows.
        QCOMPARE(button.fullName(), QStringLiteral("Command1"));
    }

    void dragAndDropRaisesStartDropThenCompletion() {
        VirtualScheduler time;
        Control hand(Control::Kind::PictureBox, "P1PicCard", 0);
        Control slot(Control::Kind::PictureBox, "P1PicMonsterZone", 2);
        QStringList events;
        hand.setDrag(DragMode::Auto);
        hand.setPicture(Picture::face("Ash Wyrm", QByteArray()));
        hand.onDragStart = [&] {
            events << "start";
            // The slot accepts drops only from here on. This works because dragAndDrop raises the
            // start before it tries the drop.
            slot.setDrop(DropMode::Auto);
        };
        slot.onPictureChange = [&] { events << "drop:" + hand.picture().describe(); };
        hand.onDragComplete = [&] { events << "complete:" + hand.picture().describe(); };

        QVERIFY(input::dragAndDrop(time, hand, &slot));
        // The completion handler already sees an empty hand: the picture moved to the slot before
        // completion was raised.
        QCOMPARE(events, (QStringList{"start", "drop:card:Ash Wyrm", "complete:none"}));
        QCOMPARE(slot.picture().describe(), QStringLiteral("card:Ash Wyrm"));

        // A refused drop leaves the card in the hand; the completion still comes.
        events.clear();
        slot.setDrop(DropMode::None);
        hand.onDragStart = [&] { events << "start"; };
        Control other(Control::Kind::PictureBox, "P1PicCard", 1);
        other.setDrag(DragMode::Auto);
        other.setPicture(Picture::face("Ember Imp", QByteArray()));
        other.onDragComplete = [&] { events << "complete:" + other.picture().describe(); };
        // A refused drop still makes dragAndDrop return true. other has no start handler, so only
        // its completion is logged, with the card still in hand.
        QVERIFY(input::dragAndDrop(time, other, &slot));
        QCOMPARE(events, (QStringList{"complete:card:Ember Imp"}));

        // An empty hand slot cannot be dragged at all.
        QVERIFY(!input::dragAndDrop(time, hand, &slot));
    }

    // The window and the driver both go through this rule: a drop lands only from the drag in
    // progress, never from a card whose drag did not start or has ended.
    void dropNeedsItsOwnDrag() {
        VirtualScheduler time;
        Control first(Control::Kind::PictureBox, "P1PicCard", 0);
        Control second(Control::Kind::PictureBox, "P1PicCard", 1);
        Control slot(Control::Kind::PictureBox, "P1PicMonsterZone", 0);
        for (Control* card : {&first, &second}) {
            card->setDrag(DragMode::Auto);
            // fullName gives "P1PicCard 0" and "P1PicCard 1", so each card's face names its own
            // control.
            card->setPicture(Picture::face(card->fullName(), QByteArray()));
        }
        slot.setDrop(DropMode::Auto);

        // Three refusals in turn: no drag started yet, a drop from a card other than the one being
        // dragged, and a drop after the drag has completed. None of them may move a picture.
        QVERIFY(!input::drop(time, first, slot));
        input::startDrag(time, first);
        QVERIFY(!input::drop(time, second, slot));
        input::completeDrag(time, first);
        QVERIFY(!input::drop(time, first, slot));
        QCOMPARE(slot.picture().describe(), QStringLiteral("none"));
        QCOMPARE(second.picture().describe(), QStringLiteral("card:P1PicCard 1"));

        // Only a drop from the card whose drag is in progress lands.
        input::startDrag(time, second);
        QVERIFY(input::drop(time, second, slot));
        QCOMPARE(slot.picture().describe(), QStringLiteral("card:P1PicCard 1"));
    }
};

QTEST_GUILESS_MAIN(ControlsTest)
#include "test_controls.moc"
