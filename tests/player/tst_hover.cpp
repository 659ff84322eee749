// SPDX-License-Identifier: GPL-3.0-or-later

// Card inspection on hover: which zones show their text, move the frame and show the drag
// pointer, with the slots set up as the game leaves them.
#include <QtTest>

#include "engine/input.h"
#include "temp_mat.h"

using namespace zarnok;

namespace {

// Where the frame lies after hovering the computer's magic slot 4, the first move of each case.
constexpr int kFirstFrameLeft = 1680 + 4 * 1500 - 120;
// The frame sits 120 twips left of and above the hovered zone: slot 4's top of 240 gives 120.
constexpr int kFirstFrameTop = 240 - 120;

// The four named kinds give the game's stock pictures; any other name gives a face picture of that
// name with no image data.
Picture pictureOf(const QString& kind) {
    if (kind == QLatin1String("empty-monster"))
        return Picture::emptyMonster();
    if (kind == QLatin1String("back-p1"))
        return Picture::backP1();
    if (kind == QLatin1String("back-p2"))
        return Picture::backP2();
    if (kind == QLatin1String("none"))
        return Picture::none();
    return Picture::face(kind, QByteArray());
}

}  // namespace

class TestHover : public QObject {
    Q_OBJECT
private slots:
    void hoverShowsTheZone_data();
    void hoverShowsTheZone();
    void leavingAZoneKeepsWhatItShowed();
    void theDescriptionFollowsTheLastZone();
};

void TestHover::hoverShowsTheZone_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picture");  // "" keeps the picture the mat opened with
    QTest::addColumn<QString>("tooltip");  // "-" keeps the tooltip the mat opened with
    QTest::addColumn<bool>("dragSource");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("frameMoves");
    QTest::addColumn<QString>("pointer");  // before the hover every zone has the drag pointer

    const QString drake = QStringLiteral("Drake  ATK:1800  DEF:1200");
    const QString spark = QStringLiteral("Spark  Magic: Burns 500 points");
    // Each row gives the zone and its index (-1 for zones that are a single control), what is set
    // on it before the hover, and what the hover must show.
    QTest::newRow("empty human monster slot") << "P1PicMonsterZone" << 2 << "empty-monster"
                                              << "" << true << "" << true << "default";
    QTest::newRow("face-down computer monster")
        << "P2PicMonsterZone" << 0 << "back-p2"
        << "<Defence Mode>" << false << "<Defence Mode>" << true << "default";
    QTest::newRow("face-down human monster, Twin-Fang selection")
        << "P1PicMonsterZone" << 1 << "back-p1" << drake << true << drake << true << "drag";
    QTest::newRow("human monster outside the selection")
        << "P1PicMonsterZone" << 4 << "Drake" << drake << false << drake << true << "default";
    QTest::newRow("computer monster, Twin-Fang selection")
        << "P2PicMonsterZone" << 3 << "Drake" << drake << true << drake << true << "drag";
    // A magic slot never filled keeps the tooltip the mat opened with, and the hover shows it as
    // "<Empty>".
    QTest::newRow("never-filled computer magic slot")
        << "P2PicMagicZone" << 1 << ""
        << "-" << false << "<Empty>" << true << "drag";
    QTest::newRow("human magic card")
        << "P1PicMagicZone" << 0 << "back-p1" << spark << false << spark << true << "drag";
    // The pointer does not simply follow the drag mode: empty slots get the default pointer even
    // with dragging on, while magic slots and graveyards keep the drag pointer with it off.
    QTest::newRow("hand card") << "P1PicCard" << 3 << "Drake" << drake << true << drake << false
                               << "drag";
    QTest::newRow("hand card, Twin-Fang selection")
        << "P1PicCard" << 0 << "Drake" << drake << false << drake << false << "default";
    QTest::newRow("empty hand slot") << "P1PicCard" << 1 << "none"
                                     << "" << true << "" << false << "default";
    QTest::newRow("graveyard with a card")
        << "P2PicGraveyard" << -1 << "Drake" << drake << false << drake << true << "drag";
    QTest::newRow("graveyard never used") << "P1PicGraveyard" << -1 << ""
                                          << "" << false << "" << true << "drag";
}

void TestHover::hoverShowsTheZone() {
    QFETCH(QString, zone);
    QFETCH(int, index);
    QFETCH(QString, picture);
    QFETCH(QString, tooltip);
    QFETCH(bool, dragSource);
    QFETCH(QString, shown);
    QFETCH(bool, frameMoves);
    QFETCH(QString, pointer);

    TempMat m;
    GameMat& mat = m.mat();
    // The first hover on a fixed zone puts the frame at a known place, so rows whose frame does
    // not move can be checked against it.
    Control* first = mat.P2PicMagicZone[4];
    QVERIFY(input::mouseMove(m.scheduler(), *first));

    Control* z = mat.find(zone, index);
    QVERIFY(z);
    if (!picture.isEmpty())
        z->setPicture(pictureOf(picture));
    if (tooltip != QLatin1String("-"))
        z->setTooltip(tooltip);
    z->setDrag(dragSource ? DragMode::Auto : DragMode::Off);
    // Every zone starts with the drag pointer, so "default" in the table means the hover changed
    // it.
    z->setPointer(Pointer::Drag);

    QVERIFY(input::mouseMove(m.scheduler(), *z));
    QCOMPARE(mat.LabCardDesc->caption(), shown);
    QCOMPARE(mat.HoveredZone, z);
    // Hand cards leave the frame where the first hover put it; other zones move it to themselves.
    QCOMPARE(mat.ShpCardBorder->left(), frameMoves ? z->left() - 120 : kFirstFrameLeft);
    QCOMPARE(mat.ShpCardBorder->top(), frameMoves ? z->top() - 120 : kFirstFrameTop);
    // The frame's size is the same for every zone.
    QCOMPARE(mat.ShpCardBorder->width(), 1335);
    QCOMPARE(mat.ShpCardBorder->height(), 1815);
    QCOMPARE(z->read(QStringLiteral("pointer")), pointer);
}

// Hovering zones that show nothing of their own leaves the description, HoveredZone and the frame
// on the graveyard.
void TestHover::leavingAZoneKeepsWhatItShowed() {
    TempMat m;
    GameMat& mat = m.mat();
    Control* graveyard = mat.P2PicGraveyard;
    graveyard->setTooltip(QStringLiteral("Drake  ATK:1800  DEF:1200"));
    QVERIFY(input::mouseMove(m.scheduler(), *graveyard));
    // The deck zones and the computer's hand show nothing of their own.
    for (Control* other : {mat.P1PicDeckZone, mat.P2PicDeckZone, mat.P2PicFieldZone}) {
        // Whether these moves are delivered is not checked; only what they leave behind.
        input::mouseMove(m.scheduler(), *other);
    }
    QCOMPARE(mat.LabCardDesc->caption(), graveyard->tooltip());
    QCOMPARE(mat.HoveredZone, graveyard);
    QCOMPARE(mat.ShpCardBorder->left(), graveyard->left() - 120);
}

// The description goes on showing the last zone as it is now: a card drawn into it, revealed
// or gone shows at once. Changes elsewhere leave it alone.
void TestHover::theDescriptionFollowsTheLastZone() {
    TempMat m;
    GameMat& mat = m.mat();
    Control* hand = mat.P1PicCard[1];
    hand->setPicture(pictureOf(QStringLiteral("Drake")));
    hand->setTooltip(QStringLiteral("Drake  ATK:1800  DEF:1200"));
    QVERIFY(input::mouseMove(m.scheduler(), *hand));
    // Emptying the hovered hand slot clears the description at once.
    hand->setPicture(Picture::none());
    hand->setTooltip(QString());
    QCOMPARE(mat.LabCardDesc->caption(), QString());
    hand->setPicture(pictureOf(QStringLiteral("Spark")));
    hand->setTooltip(QStringLiteral("Spark  Magic: Burns 500 points"));
    QCOMPARE(mat.LabCardDesc->caption(), QStringLiteral("Spark  Magic: Burns 500 points"));
    // After the move to the graveyard, changes to the hand card no longer reach the description.
    QVERIFY(input::mouseMove(m.scheduler(), *mat.P2PicGraveyard));
    hand->setTooltip(QStringLiteral("Drake  ATK:1800  DEF:1200"));
    QCOMPARE(mat.LabCardDesc->caption(), mat.P2PicGraveyard->tooltip());
}

QTEST_MAIN(TestHover)
#include "tst_hover.moc"
