// SPDX-License-Identifier: GPL-3.0-or-later

// The game's other windows and dialogs: the battle window and the game-end dialog follow their
// window controls; pop-up menus and message boxes answer the game.
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "ui/artwork.h"
#include "ui/control_scene.h"
#include "ui/drawn_button_item.h"
#include "ui/form_window.h"
#include "ui/movie_item.h"
#include "ui/qt_dialogs.h"
#include "ui/twips_view.h"
#include "view_fixture.h"

using namespace zarnok;

class TestFormWindows : public QObject {
    Q_OBJECT
private slots:
    void battleWindowShowsWhileItsControlIsVisible_data();
    void battleWindowShowsWhileItsControlIsVisible();
    void dialogsHaveTitlesAndFixedSizes_data();
    void dialogsHaveTitlesAndFixedSizes();
    void theLookOffersBattle();
    void onlyTheProgramClosesAGameWindow();
    void popupMenuReturnsTheChosenItem_data();
    void popupMenuReturnsTheChosenItem();
    void messageBoxCarriesTheGameTitle();
    void battleMoviesPlayOnlyWhatTheyCanRead();
    void versusStandsClearOfBothCards();
};

void TestFormWindows::battleWindowShowsWhileItsControlIsVisible_data() {
    QTest::addColumn<bool>("modal");
    QTest::newRow("a battle blocks the mat") << true;
    QTest::newRow("the fusion-zone look does not") << false;
}

void TestFormWindows::battleWindowShowsWhileItsControlIsVisible() {
    QFETCH(bool, modal);
    test::ViewFixture f;
    BattleForm& battle = f.mat.frmBattle;
    battle.modal = modal;
    // The first callback gives the modality each time the window shows. The second gives 0.1
    // pixels per twip, which turns the 3690 x 3780 twip window into 369 x 378.
    FormWindow window(
        f.mat, *battle.window, [&battle] { return battle.modal; }, [] { return 0.1; });
    // The window follows its control: hidden until the control is shown.
    QVERIFY(!window.isVisible());
    battle.window->show();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowModality(), modal ? Qt::ApplicationModal : Qt::NonModal);
    QCOMPARE(window.size(), QSize(369, 378));  // 3690 x 3780 twips at the mat's scale
    battle.window->hide();
    QVERIFY(!window.isVisible());
}

void TestFormWindows::dialogsHaveTitlesAndFixedSizes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("the battle window") << "frmBattle"
                                       << "Zarnok Battle";
    QTest::newRow("the game-end dialog") << "frmGameEnd"
                                         << "Zarnok Game Over";
}

// The windows' scenes have the game's design size: a title bar names them and they keep their
// size, with no button to maximize them.
void TestFormWindows::dialogsHaveTitlesAndFixedSizes() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    test::ViewFixture f;
    // find() is dereferenced without a check, so the names in the data must exist.
    Control& control = *f.mat.find(window);
    FormWindow dialog(
        f.mat, control, [] { return true; }, [] { return 0.1; });
    control.show();
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.minimumSize(), dialog.size());
    QCOMPARE(dialog.maximumSize(), dialog.size());
    // At 0.1 pixels per twip, a tenth of the control's twips.
    QCOMPARE(dialog.size(), QSize(control.width() / 10, control.height() / 10));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
}

// The look at the last battle shows "Battle!" under the arena, and a click on it replays; a
// battle's own window has no such button.
void TestFormWindows::theLookOffersBattle() {
    test::ViewFixture f;
    BattleForm& battle = f.mat.frmBattle;
    FormWindow window(
        f.mat, *battle.window, [&battle] { return battle.modal; }, [] { return 0.1; });
    // Command3 becomes the look's button before the window shows.
    window.offerInLook(*battle.Command3);
    int replays = 0;
    // Set after offerInLook, so replays counts only the click below.
    battle.Command3->onClick = [&replays] { ++replays; };
    QGraphicsItem* button = nullptr;
    // The scene's drawn button is found by type; with more than one, the last in the list wins.
    for (QGraphicsItem* item : window.scene().items()) {
        if (dynamic_cast<DrawnButtonItem*>(item))
            button = item;
    }
    QVERIFY(button);

    battle.modal = false;
    battle.window->show();
    QVERIFY(button->isVisible());
    // The look grows past the 378-pixel design height to make room for the button under the arena.
    QVERIFY(window.height() > 378);
    const QPointF centre = button->sceneBoundingRect().center();
    // The button's centre is in scene twips, so it is turned into viewport pixels before the
    // click.
    QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {},
                      window.view().twipsToView(centre).toPoint());
    QCOMPARE(replays, 1);
    battle.window->hide();

    // As a modal battle, the button is hidden and the window shrinks back to its design size.
    battle.modal = true;
    battle.window->show();
    QVERIFY(!button->isVisible());
    QCOMPARE(window.size(), QSize(369, 378));
}

void TestFormWindows::onlyTheProgramClosesAGameWindow() {
    test::ViewFixture f;
    GameEndForm& end = f.mat.frmGameEnd;
    FormWindow window(
        f.mat, *end.window, [] { return false; }, [] { return 0.1; });
    end.window->show();
    window.reject();  // Escape
    // The window stays up because only the game's control hides it.
    QVERIFY(window.isVisible());
    // The program quitting closes it.
    QVERIFY(window.close());
}

void TestFormWindows::popupMenuReturnsTheChosenItem_data() {
    QTest::addColumn<int>("current");  // the item checked as the menu opens
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("choice");
    // Down moves from the checked item to the other one, and Return picks it.
    const QList<int> down{Qt::Key_Down, Qt::Key_Return};
    QTest::newRow("Attack, Down: Defence Mode") << 0 << down << 1;
    QTest::newRow("Defence Mode, Down: Attack") << 1 << down << 0;
    QTest::newRow("Defence Mode kept") << 1 << QList<int>{Qt::Key_Return} << 1;
    // Escape closes the menu with no choice, which comes back as -1.
    QTest::newRow("dismissed") << 0 << QList<int>{Qt::Key_Escape} << -1;
}

// The keys start from the current mode, which is the menu's active item from the start.
void TestFormWindows::popupMenuReturnsTheChosenItem() {
    QFETCH(int, current);
    QFETCH(QList<int>, keys);
    QFETCH(int, choice);
    test::ViewFixture f;
    // Exactly one of the two options is checked, and the menu must open on that one.
    f.mat.mnuMonsterOpt[0]->setChecked(current == 0);
    f.mat.mnuMonsterOpt[1]->setChecked(current == 1);
    QtDialogs dialogs(QStringLiteral("/nowhere/"));
    QList<bool> marks;
    QStringList captions;
    int active = -1;
    // Looked at once the menu has opened, after what it does as it opens.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // The index of the active action, or -1 when none is active.
            active = static_cast<int>(menu->actions().indexOf(menu->activeAction()));
            for (QAction* action : menu->actions()) {
                marks << action->isChecked();
                captions << action->text();
            }
            // Return or Escape closes the menu, which lets popupMenu return.
            for (const int key : keys)
                QTest::keyClick(menu, static_cast<Qt::Key>(key));
        });
    });
    const int chosen =
        dialogs.popupMenu({f.mat.mnuMonsterOpt[0], f.mat.mnuMonsterOpt[1]}, 1000, 2000);
    // The result indexes the list passed in, or is -1 when dismissed.
    QCOMPARE(chosen, choice);
    QCOMPARE(active, current);
    QCOMPARE(captions, QStringList({QStringLiteral("Attack"), QStringLiteral("Defence Mode")}));
    QCOMPARE(marks, QList<bool>({current == 0, current == 1}));
}

void TestFormWindows::messageBoxCarriesTheGameTitle() {
    QtDialogs dialogs(QStringLiteral("/nowhere/"));
    QString title, text;
    int buttons = 0;
    // Runs inside the message box's modal loop; accept() closes the box so message() returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        box->accept();
    });
    dialogs.message(QStringLiteral("Out of cards! Reshuffling both decks..."));
    QCOMPARE(title, QStringLiteral("Zarnok"));
    QCOMPARE(text, QStringLiteral("Out of cards! Reshuffling both decks..."));
    // The box must offer one button only.
    QCOMPARE(buttons, 1);
}

void TestFormWindows::battleMoviesPlayOnlyWhatTheyCanRead() {
    // One white pixel as a GIF: the smallest animation there is.
    const QByteArray gif = QByteArray::fromHex(
        "47494638396101000100800000ffffff00000021f90400000000002c00000000010001000002024401003b");
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("flame1.gif")));
    // The write must store every byte of the image.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size());
    file.close();
    test::ViewFixture f;
    Control& flame = *f.mat.frmBattle.AnimatedGif1[0];
    // The item follows the flame control, with the fixture's clock.
    MovieItem item(flame, f.time);

    // The file cannot be read, so the place stays empty while the control is shown and playing.
    flame.setFile(folder.filePath(QStringLiteral("missing.gif")));
    flame.setPlaying(true);
    flame.show();
    QVERIFY(!item.isAnimating());  // the place stays empty

    // A readable file starts the animation at once, with no need to show the control again.
    flame.setFile(file.fileName());
    QVERIFY(item.isAnimating());
    // Hiding the control stops the animation.
    flame.hide();
    QVERIFY(!item.isAnimating());
}

void TestFormWindows::versusStandsClearOfBothCards() {
    test::ViewFixture f;
    const Control& left = *f.mat.frmBattle.P1BattleCard;
    const Control& right = *f.mat.frmBattle.P2BattleCard;
    // The gap from the left card's right edge to the right card's left edge, at the left card's
    // top and height.
    const QRectF between(left.left() + left.width(), left.top(),
                         right.left() - (left.left() + left.width()), left.height());
    const QRectF mark = artwork::versusMark(between);
    QString where;
    QDebug(&where) << mark << "between" << between;
    QVERIFY2(between.contains(mark), qPrintable(where));
    QVERIFY(mark.width() > between.width() / 2);  // and still large enough to read
    // Centred across the gap to within one twip.
    QVERIFY(std::abs(mark.center().x() - between.center().x()) < 1);
}

QTEST_MAIN(TestFormWindows)
#include "test_form_windows.moc"
