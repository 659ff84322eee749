// SPDX-License-Identifier: GPL-3.0-or-later

// The mat's views: where twips land on the screen, and items that follow the model.
#include <QBuffer>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

#include "duel/mat_layout.h"
#include "engine/input.h"
#include "player/hover.h"
#include "ui/card_preview_item.h"
#include "ui/control_item.h"
#include "ui/control_scene.h"
#include "ui/control_style.h"
#include "ui/list_item.h"
#include "ui/mat_window.h"
#include "ui/portrait_item.h"
#include "ui/text_box_item.h"
#include "ui/twips_view.h"
#include "view_fixture.h"

using namespace zarnok;
using test::onScreen;
using test::showNow;

// Each slot builds its own fixture and scene, so no state carries from one slot to the next; the
// two helpers render the scene at one fifteenth of its twips.
class TestMatView : public QObject {
    Q_OBJECT
private slots:
    void twipsLandInTheLetterboxedMat_data();
    void twipsLandInTheLetterboxedMat();
    void itemsStandWhereTheModelPlacesThem();
    void panelChildrenFollowTheirContainer();
    void itemsFollowVisibilityTooltipAndPointer();
    void battleLogKeepsTheSelectedLineInView();
    void battleLogShowsTheNewestLineWhole();
    void battleLogScrollsBack();
    void windowStateReachesTheGame();
    void matLoadsAfterItsFirstFrame();
    void matPaintsTheClothAndBothCardBacks();
    void hoveredCardShowsLargeBesideTheMat_data();
    void hoveredCardShowsLargeBesideTheMat();
    void previewAndDescriptionShowTheSameCard();
    void chosenPortraitShowsAsChosen();
    void longNamesFitTheirLabels_data();
    void longNamesFitTheirLabels();

private:
    static Picture colouredFace(const QString& name, const QColor& colour);
    static QColor previewCentre(const MatWindow& window);
};

// The exact-fit row puts the mat at 1452 by 1020 pixels at scale 0.1. At 1652 pixels wide the
// scale stays 0.1, which leaves 200 pixels, 100 on each side. At 726 by 710 the width sets the
// scale to 0.05, so the mat is 510 pixels high and leaves 100 above and 100 below.
void TestMatView::twipsLandInTheLetterboxedMat_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("exact fit") << QSize(1452, 1020) << QPointF(0, 0) << 0.1;
    QTest::newRow("wide: bars left and right") << QSize(1652, 1020) << QPointF(100, 0) << 0.1;
    QTest::newRow("tall: bars above and below") << QSize(726, 710) << QPointF(0, 100) << 0.05;
}

void TestMatView::twipsLandInTheLetterboxedMat() {
    QFETCH(QSize, window);
    QFETCH(QPointF, origin);
    QFETCH(qreal, scale);
    test::ViewFixture f;
    ControlScene scene(f.mat, *f.mat.Game_Mat, f.time);
    TwipsView view(&scene);
    view.resize(window);
    showNow(view);
    QCOMPARE(view.scale(), scale);
    const QPointF topLeft = view.twipsToView({0, 0});
    const QPointF bottomRight = view.twipsToView({kMatWidth, kMatHeight});
    // A pixel of rounding is allowed either way.
    QVERIFY(std::abs(topLeft.x() - origin.x()) <= 1 && std::abs(topLeft.y() - origin.y()) <= 1);
    QVERIFY(std::abs(bottomRight.x() - (origin.x() + kMatWidth * scale)) <= 1);
    QVERIFY(std::abs(bottomRight.y() - (origin.y() + kMatHeight * scale)) <= 1);
}

void TestMatView::itemsStandWhereTheModelPlacesThem() {
    test::ViewFixture f;
    ControlScene scene(f.mat, *f.mat.Game_Mat, f.time);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, kMatWidth, kMatHeight));
    QGraphicsItem* hand = scene.itemFor(f.mat.P1PicCard[2]);
    // The hand's cards step 1200 twips from 2280, so the third card, index 2, stands at 4680,
    // 8400.
    QCOMPARE(hand->scenePos(), QPointF(2280 + 1200 * 2, 8400));
    f.mat.P1PicCard[2]->setLeft(300);
    // Moving the model's control moves its item at once, with no new scene.
    QCOMPARE(hand->scenePos(), QPointF(300, 8400));
    // Controls that are never drawn, such as a timer, a menu entry or a control of another window,
    // get no item.
    QVERIFY(!scene.itemFor(f.mat.Timer1));
    QVERIFY(!scene.itemFor(f.mat.mnuMonsterOpt[0]));
    QVERIFY(!scene.itemFor(f.mat.frmBattle.P1BattleCard));  // another window's control
}

void TestMatView::panelChildrenFollowTheirContainer() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    ControlScene scene(m, *m.Game_Mat, f.time);
    QGraphicsItem* box = scene.itemFor(m.TxtDuelistName);
    // The box's scene position is the sum of the offsets of the panel, the frame and the box,
    // because each one is placed inside the one before it.
    const QPointF inside(
        m.PicEnterName->left() + m.FraDuelistName->left() + m.TxtDuelistName->left(),
        m.PicEnterName->top() + m.FraDuelistName->top() + m.TxtDuelistName->top());
    QCOMPARE(box->scenePos(), inside);
    QVERIFY(!box->isVisible());  // the panel is hidden at first
    m.PicEnterName->show();
    QVERIFY(box->isVisible());
    // The growing panel: its children keep their place inside it and are clipped to it.
    m.PicEnterName->setGeometry(4000, 3000, 600, 400);
    // After the panel moves to 4000, 3000, the box keeps the same offsets inside it.
    QCOMPARE(box->scenePos(),
             QPointF(4000, 3000) + QPointF(m.FraDuelistName->left() + m.TxtDuelistName->left(),
                                           m.FraDuelistName->top() + m.TxtDuelistName->top()));
    QVERIFY(scene.itemFor(m.PicEnterName)->flags() & QGraphicsItem::ItemClipsChildrenToShape);
}

void TestMatView::itemsFollowVisibilityTooltipAndPointer() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    ControlScene scene(m, *m.Game_Mat, f.time);
    QGraphicsItem* attack = scene.itemFor(m.P1CmdAttack[1]);
    QVERIFY(!attack->isVisible());
    m.P1CmdAttack[1]->show();
    QVERIFY(attack->isVisible());
    QGraphicsItem* slot = scene.itemFor(m.P1PicMonsterZone[0]);
    m.P1PicMonsterZone[0]->setTooltip(QStringLiteral("Dragon  ATK:2100  DEF:1800"));
    QCOMPARE(slot->toolTip(), QStringLiteral("Dragon  ATK:2100  DEF:1800"));
    // The drag pointer shows as an open hand, and the default pointer clears the item's cursor
    // instead of setting an arrow.
    m.P1PicMonsterZone[0]->setPointer(Pointer::Drag);
    QCOMPARE(slot->cursor().shape(), Qt::OpenHandCursor);
    m.P1PicMonsterZone[0]->setPointer(Pointer::Default);
    QVERIFY(!slot->hasCursor());
    // The name panel is stacked above the slots, so it covers them while it is open.
    QVERIFY(scene.itemFor(m.PicEnterName)->zValue() > slot->zValue());
}

void TestMatView::battleLogKeepsTheSelectedLineInView() {
    test::ViewFixture f;
    Control& log = *f.mat.LstBattleLog;
    ControlScene scene(f.mat, *f.mat.Game_Mat, f.time);
    auto* list = static_cast<ListItem*>(scene.itemFor(&log));
    // Each line is selected as it is added, so the list scrolls down with it, and the first
    // visible line ends up somewhere from 1 to 29.
    for (int i = 0; i < 30; ++i) {
        log.addItem(QStringLiteral("Human:  Card %1  ATK:1000 <--Versus--> Card  DEF:900").arg(i));
        log.setListIndex(i);
    }
    QVERIFY(list->firstVisibleLine() > 0);
    QVERIFY(list->firstVisibleLine() <= 29);
    log.setListIndex(0);
    QCOMPARE(list->firstVisibleLine(), 0);
    // Clearing the lines brings the view back to the top.
    log.clearItems();
    QCOMPARE(list->firstVisibleLine(), 0);
}

// Lines the game adds without selecting them (a magic card's discard) come into view whole too.
void TestMatView::battleLogShowsTheNewestLineWhole() {
    test::ViewFixture f;
    Control& log = *f.mat.LstBattleLog;
    ControlScene scene(f.mat, *f.mat.Game_Mat, f.time);
    auto* list = static_cast<ListItem*>(scene.itemFor(&log));
    // While every line fits, the scroll thumb is empty.
    QVERIFY(list->scrollThumb().isEmpty());
    for (int i = 0; i < 30; ++i) {
        log.addItem(QStringLiteral("Human:  Card %1 goes to the graveyard, and a long line wraps "
                                   "here")
                        .arg(i));
        // After each added line, the first visible line plus the number of whole lines shown
        // equals the number of lines, so the newest line is always the last whole line.
        QCOMPARE(list->firstVisibleLine() + list->wholeLinesShown(), i + 1);
    }
    QVERIFY(list->firstVisibleLine() > 0);
    QVERIFY(!list->scrollThumb().isEmpty());
    // At the end of the log, the thumb reaches the bottom of its track.
    QCOMPARE(list->scrollThumb().bottom(), list->scrollTrack().bottom());
}

// The wheel, a press on the track and a drag of the thumb take the player back through the log.
void TestMatView::battleLogScrollsBack() {
    test::ViewFixture f;
    Control& log = *f.mat.LstBattleLog;
    for (int i = 0; i < 30; ++i)
        log.addItem(
            QStringLiteral("Computer:  Card %1  ATK:1000 <--Versus--> Card  DEF:900").arg(i));
    MatWindow window(f.mat);
    window.resize(1452, 1020);
    showNow(window);
    auto* list = static_cast<ListItem*>(window.scene().itemFor(&log));
    QWidget* viewport = window.view().viewport();
    const auto at = [&](const QPointF& twips) {
        return window.view().twipsToView(list->mapToScene(twips)).toPoint();
    };
    // Nothing is selected, so the view starts at the newest line, and that first visible line is
    // kept to compare against.
    const int last = list->firstVisibleLine();
    QVERIFY(last > 0);
    // A press 60 twips below the top of the track, above the thumb, scrolls back by less than a
    // whole page: the result lies strictly between last minus the page and last.
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      at(list->scrollTrack().topLeft() + QPointF(60, 60)));
    QVERIFY(list->firstVisibleLine() < last);
    QVERIFY(list->firstVisibleLine() > last - list->wholeLinesShown());
    const QPoint thumb = at(list->scrollThumb().center());
    QTest::mousePress(viewport, Qt::LeftButton, {}, thumb);
    // The move carries the left button as held, which drags the pressed thumb to the bottom of the
    // track and back to the end.
    QMouseEvent drag(QEvent::MouseMove, at(list->scrollTrack().bottomLeft() + QPointF(60, 0)),
                     viewport->mapToGlobal(at(list->scrollTrack().bottomLeft() + QPointF(60, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(list->scrollTrack().bottomLeft()));
    QCOMPARE(list->firstVisibleLine(), last);
    // A new line brings the end back into view.
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      at(list->scrollTrack().topLeft() + QPointF(60, 60)));
    log.addItem(QStringLiteral("Human:  the newest line"));
    QCOMPARE(list->firstVisibleLine() + list->wholeLinesShown(), 31);
}

// The game loads the mat once the player sees it, once, however often it paints.
void TestMatView::matLoadsAfterItsFirstFrame() {
    test::ViewFixture f;
    MatWindow window(f.mat);
    int loads = 0;
    window.onFirstFrame = [&] {
        // The callback checks that the window is really exposed when it runs.
        QVERIFY(window.windowHandle()->isExposed());
        ++loads;
    };
    window.show();
    // Events are processed for at most 20 rounds, until the first frame has come.
    for (int round = 0; round < 20 && loads == 0; ++round)
        QCoreApplication::processEvents();
    QCOMPARE(loads, 1);
    // Later repaints do not raise the callback again.
    window.view().viewport()->repaint();
    window.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(loads, 1);
}

void TestMatView::windowStateReachesTheGame() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    int resizes = 0;
    m.Game_Mat->onResize = [&resizes] { ++resizes; };
    MatWindow window(m);
    showNow(window);
    // Showing the window counts as at least one resize for the game.
    QVERIFY(resizes >= 1);  // the first showing is a resize for the game
    QVERIFY(!m.Game_Mat->isMinimized());
    resizes = 0;
    window.setWindowState(Qt::WindowMinimized);
    QVERIFY(m.Game_Mat->isMinimized());
    // Minimising the window sets the model's state and counts as one resize.
    QCOMPARE(resizes, 1);
    window.setWindowState(Qt::WindowNoState);
    QVERIFY(!m.Game_Mat->isMinimized());
}

void TestMatView::matPaintsTheClothAndBothCardBacks() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    ControlScene scene(m, *m.Game_Mat, f.time);
    // The mat is rendered at one fifteenth of its size, so a twips position divided by 15 gives
    // its pixel.
    QImage image(kMatWidth / 15, kMatHeight / 15, QImage::Format_RGB32);
    QPainter painter(&image);
    scene.render(&painter);
    painter.end();
    // A control is sampled at its horizontal centre, a fifth of its height down from its top.
    auto at = [&image](const Control* c) {
        return image.pixelColor((c->left() + c->width() / 2) / 15,
                                (c->top() + c->height() / 5) / 15);
    };
    // The cloth is sampled at 10450, 9800 twips; a warm colour is expected there: strong red, some
    // green and little blue.
    const QColor cloth = image.pixelColor(10450 / 15, 9800 / 15);
    QVERIFY2(cloth.red() > 180 && cloth.green() > 120 && cloth.blue() < 100,
             qPrintable(cloth.name()));
    const QColor human = at(m.P1PicDeckZone), computer = at(m.P2PicDeckZone);
    // The human's deck back must come out bluer than red, and the computer's redder than blue.
    QVERIFY2(human.blue() > human.red(), qPrintable(human.name()));
    QVERIFY2(computer.red() > computer.blue(), qPrintable(computer.name()));
}

void TestMatView::hoveredCardShowsLargeBesideTheMat_data() {
    QTest::addColumn<QString>("hovered");  // what the hovered slot holds
    QTest::addColumn<QColor>("expected");  // at the preview's centre; invalid: the bare cloth
    QTest::newRow("face") << QStringLiteral("face") << QColor(Qt::green);
    QTest::newRow("computer's face-down card") << QStringLiteral("back") << QColor(Qt::red);
    QTest::newRow("empty slot") << QStringLiteral("empty") << QColor();
    QTest::newRow("nothing hovered yet") << QString() << QColor();
}

// A card face that is all one colour.
Picture TestMatView::colouredFace(const QString& name, const QColor& colour) {
    // A one-colour 40 by 60 image is stored as PNG bytes, and the card face is built from those
    // bytes.
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Picture::face(name, bytes);
}

// The colour in the middle of the large picture beside the mat.
QColor TestMatView::previewCentre(const MatWindow& window) {
    // The whole scene is rendered at one fifteenth, and the pixel at the preview's centre in
    // twips, divided by 15, is read.
    QImage image(kMatWidth / 15, kMatHeight / 15, QImage::Format_RGB32);
    QPainter painter(&image);
    window.scene().render(&painter);
    return image.pixelColor((CardPreviewItem::kTwips.center() / 15).toPoint());
}

void TestMatView::hoveredCardShowsLargeBesideTheMat() {
    QFETCH(QString, hovered);
    QFETCH(QColor, expected);
    test::ViewFixture f;
    GameMat& m = f.mat;
    MatWindow window(m);
    const auto centre = [&window] { return previewCentre(window); };
    // The cloth is read before anything is hovered, so the empty cases can compare against it.
    const QColor cloth = centre();
    Control* slot = m.P2PicMonsterZone[1];
    if (hovered == QLatin1String("face"))
        slot->setPicture(colouredFace(QStringLiteral("Card"), Qt::green));
    else if (hovered == QLatin1String("back"))
        slot->setPicture(Picture::backP2());
    else
        slot->setPicture(Picture::emptyMonster());
    // The empty-slot row hovers a slot that holds the empty-monster picture, yet it is still
    // expected to show only the cloth.
    if (!hovered.isEmpty()) {
        m.HoveredZone = slot;
        m.LabCardDesc->setCaption(hovered);
    }
    const QColor shown = centre();
    if (!expected.isValid())
        QCOMPARE(shown, cloth);
    else if (expected == Qt::green)
        QCOMPARE(shown, expected);
    else
        QVERIFY2(shown.red() > shown.blue() && shown != cloth, qPrintable(shown.name()));
}

// The description box and the large picture name the same card, also when the last hovered
// slot changes under them: the hand refills, or a magic card is shown.
void TestMatView::previewAndDescriptionShowTheSameCard() {
    test::ViewFixture f;
    GameMat& m = f.mat;
    // installHover links the mouse moves to the hovered zone, the description and the preview.
    installHover(m);
    MatWindow window(m);
    Control& hand = *m.P1PicCard[2];
    hand.setPicture(colouredFace(QStringLiteral("Old"), Qt::green));
    hand.setTooltip(QStringLiteral("Old  ATK:100  DEF:100"));
    QVERIFY(input::mouseMove(f.time, hand));
    QCOMPARE(previewCentre(window), QColor(Qt::green));
    // Moving to the empty slot and back makes the hand slot hovered again.
    input::mouseMove(f.time, *m.P1PicCard[4]);  // an empty slot shows nothing
    QVERIFY(input::mouseMove(f.time, hand));
    // The card is played and a new one drawn into the slot.
    hand.setPicture(colouredFace(QStringLiteral("New"), Qt::blue));
    hand.setTooltip(QStringLiteral("New  ATK:200  DEF:200"));
    QCOMPARE(m.LabCardDesc->caption(), QStringLiteral("New  ATK:200  DEF:200"));
    QCOMPARE(previewCentre(window), QColor(Qt::blue));

    Control& magic = *m.P1PicMagicZone[1];
    magic.setPicture(Picture::backP1());
    magic.setTooltip(QStringLiteral("Spark  Magic: Burns"));
    QVERIFY(input::mouseMove(f.time, magic));
    // The face-down magic card does not show its face, which is red.
    QVERIFY(previewCentre(window) != QColor(Qt::red));
    magic.setPicture(colouredFace(QStringLiteral("Spark"), Qt::red));  // Show Card
    QCOMPARE(m.LabCardDesc->caption(), QStringLiteral("Spark  Magic: Burns"));
    QCOMPARE(previewCentre(window), QColor(Qt::red));
    // Another zone's change leaves both alone.
    hand.setTooltip(QStringLiteral("Other  ATK:1  DEF:1"));
    QCOMPARE(m.LabCardDesc->caption(), QStringLiteral("Spark  Magic: Burns"));
}

// The portrait whose name stands in the name box is the chosen one, however the name got there.
void TestMatView::chosenPortraitShowsAsChosen() {
    test::ViewFixture f;
    ControlScene scene(f.mat, *f.mat.Game_Mat, f.time);
    const auto chosen = [&] {
        QList<int> shown;
        // Five portraits are checked, and the result is the list of indexes marked as chosen.
        for (int i = 0; i < 5; ++i) {
            if (static_cast<PortraitItem*>(scene.itemFor(f.mat.ImgGreetPick[i]))->isChosen())
                shown.append(i);
        }
        return shown;
    };
    QCOMPARE(chosen(), QList<int>());
    f.mat.TxtDuelistName->setText(QStringLiteral("Korin"));
    // "Korin" chooses the portrait at index 2.
    QCOMPARE(chosen(), QList<int>{2});
    f.mat.TxtDuelistName->setText(QStringLiteral("Korinna"));
    // "Korinna" chooses none, so only the name whole counts and a name that begins with it does
    // not.
    QCOMPARE(chosen(), QList<int>());
}

void TestMatView::longNamesFitTheirLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    // An empty "shown" means the caption must stay whole; "…" means it must be cut.
    QTest::addColumn<QString>("shown");  // "" for the caption whole
    const QString spaced = QStringLiteral("Maximilian Thunderbrook of the Western Marches:");
    const QString oneWord = QStringLiteral("Supercalifragilisticexpialidocious_Warlord:");
    QTest::newRow("a short name keeps the font") << "LabP1Name"
                                                 << "Korin:"
                                                 << "";
    QTest::newRow("the mat's name label, one word") << "LabP1Name" << oneWord << "…";
    QTest::newRow("the mat's name label, with spaces") << "LabP1Name" << spaced << "…";
    QTest::newRow("the battle window's name") << "LabP1BattleName" << oneWord << "…";
    QTest::newRow("the game-end greeting wraps") << "LabMessage1"
                                                 << "Hello Maximilian Thunderbrook:"
                                                 << "";
}

// A name too long for its label is cut with "…" on one line at a size still easy to read, and
// shows whole in the label's tooltip.
void TestMatView::longNamesFitTheirLabels() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    test::ViewFixture f;
    GameMat& m = f.mat;
    // The battle name and the greeting belong to other windows, so they are taken from those
    // forms.
    Control* control = label == QLatin1String("LabP1Name")         ? m.LabP1Name
                       : label == QLatin1String("LabP1BattleName") ? m.frmBattle.LabP1BattleName
                                                                   : m.frmGameEnd.LabMessage1;
    control->setCaption(caption);
    const TextStyle style = textStyle(*control);
    const QRectF rect(0, 0, control->width(), control->height());
    const QFont font = style.fittedFont(rect, caption);
    const QString text = style.fittedText(rect, caption);
    // The fitted text, set in the fitted font with the style's flags, must fit inside the label's
    // rectangle.
    const QRectF needed = QFontMetricsF(font).boundingRect(rect, style.flags(), text);
    QVERIFY(needed.width() <= rect.width() && needed.height() <= rect.height());
    if (shown.isEmpty()) {
        QCOMPARE(text, caption);
    } else {
        // A cut name ends with "…", keeps more than 8 characters, and everything before the "…"
        // begins the caption.
        QVERIFY2(text.endsWith(shown) && text.size() > 8, qPrintable(text));
        QVERIFY(caption.startsWith(text.chopped(1)));
        // The fitted font may shrink to no less than 80 percent of the style's size: a 15-pixel
        // style stays at 12 pixels or more. The integer form avoids a division.
        QVERIFY(font.pixelSize() * 10 >= style.pixelSize * 8);
    }
    if (style.elide) {
        // The scene is built on the label's own container, because two of the labels are not on
        // the game mat.
        ControlScene scene(m, *control->container(), f.time);
        QCOMPARE(scene.itemFor(control)->toolTip(), caption);
    }
}

QTEST_MAIN(TestMatView)
#include "test_mat_view.moc"
