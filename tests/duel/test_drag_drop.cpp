// SPDX-License-Identifier: GPL-3.0-or-later

// Playing hand cards onto the mat: which slots open at the drag start, what a drop records, the
// magic card turning face down, and the reactions any rule's picture change runs.
#include <QTest>

#include "engine/input.h"
#include "mat_fixture.h"
#include "player/drag_drop.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

// The hand holds rows 0..4 of a deck of these cards.
// The human's turn, with these five cards in his hand.
void dealHand(MatFixture& f, Deck cards) {
    // setDecks appends the closing empty row and resets both deck positions to 0, so hand slot i
    // can show deck row i directly; both players hold the same list.
    f.setDecks(std::move(cards));
    // Marks the hand as dealt without clicking the deal button, so the drag tests can start at
    // once.
    f.mat.DealReady = true;
    for (int i = 0; i < 5; ++i) {
        f.mat.P1HandRow[i] = static_cast<qint16>(i);
        // The hand picture carries the deck row's name, which is what cardName() returns in later
        // checks; the tooltip comes from cardDescription, e.g. "Rune  Magic: Lore." for a magic
        // card with the default lore.
        f.mat.P1PicCard[i]->setPicture(
            Picture::face(f.mat.cardText(f.mat.P1Deck, i, column::kName), {}));
        f.mat.P1PicCard[i]->setTooltip(f.mat.cardDescription(f.mat.P1Deck, i));
    }
}

// One letter per slot in zone order: 'o' for DropMode::Auto and '-' for any other mode, so slots 1
// and 3 closed reads "o-o-o".
QString drops(const Row5& zone) {
    QString letters;
    for (const Control* slot : zone) {
        letters += slot->drop() == DropMode::Auto ? QLatin1Char('o') : QLatin1Char('-');
    }
    return letters;
}

}  // namespace

class DragDropTest : public QObject {
    Q_OBJECT

private slots:
    // The kind test is case-sensitive: only the exact type "Magic" counts as magic, while "magic"
    // and an empty type open the monster row. With both locks set, the preset "ooooo" survives
    // untouched.
    void theDragStartOpensTheEmptySlotsOfTheCardsKind_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("lockMonster");
        QTest::addColumn<bool>("lockMagic");
        QTest::addColumn<QString>("monsterDrops");
        QTest::addColumn<QString>("magicDrops");
        QTest::newRow("monster") << "Beast" << false << false << "o-o-o"
                                 << "-----";
        QTest::newRow("magic") << "Magic" << false << false << "-----"
                               << "o-o-o";
        QTest::newRow("magic in other letter case is a monster")
            << "magic" << false << false << "o-o-o"
            << "-----";
        QTest::newRow("an empty type is a monster") << "" << false << false << "o-o-o"
                                                    << "-----";
        QTest::newRow("both locks: nothing changes") << "Beast" << true << true << "ooooo"
                                                     << "ooooo";
    }
    // Slots 1 and 3 of each zone are occupied and every slot starts as Auto, so the expected
    // strings show what the drag start closes: the card's own zone stays open only on its empty
    // slots 0, 2 and 4, and the other zone closes completely.
    void theDragStartOpensTheEmptySlotsOfTheCardsKind() {
        QFETCH(QString, type);
        QFETCH(bool, lockMonster);
        QFETCH(bool, lockMagic);
        MatFixture f;
        GameMat& mat = f.mat;
        dealHand(f, {card(QStringLiteral("Dragged"), 1000, 800, type), card("B", 1, 1),
                     card("C", 1, 1), card("D", 1, 1), card("E", 1, 1)});
        for (int k : {1, 3}) {
            // The deck-back picture stands for a face-down card, which occupies a slot just as a
            // face-up one does.
            mat.P1PicMonsterZone[k]->setPicture(mat.P1PicDeckZone->picture());
            mat.P1PicMagicZone[k]->setPicture(mat.P1PicDeckZone->picture());
        }
        for (int k = 0; k < 5; ++k) {
            mat.P1PicMonsterZone[k]->setDrop(DropMode::Auto);
            mat.P1PicMagicZone[k]->setDrop(DropMode::Auto);
        }
        mat.LockMonsterDrop = lockMonster;
        mat.LockMagicDrop = lockMagic;
        P1PicCard_DragStart(mat, 0);
        // DragRow becomes 0, which here is both the dragged hand slot and its deck row.
        QCOMPARE(mat.DragRow, 0);
        QTEST(drops(mat.P1PicMonsterZone), "monsterDrops");
        QTEST(drops(mat.P1PicMagicZone), "magicDrops");
    }

    // Hand slot 2 holds deck row 2, and that row number is what P1MonsterRow records. The attack
    // value comes from the attack column, and the tooltip joins name, ATK and DEF with two spaces.
    void aDroppedMonsterIsRecordedAndCanAttack() {
        MatFixture f;
        GameMat& mat = f.mat;
        dealHand(f, {card("A", 1, 1), card("B", 1, 1), card(QStringLiteral("Ash Wyrm"), 1700, 1200),
                     card("D", 1, 1), card("E", 1, 1)});
        QVERIFY(input::dragAndDrop(f.time, *mat.P1PicCard[2], mat.P1PicMonsterZone[4]));
        QCOMPARE(mat.P1PicMonsterZone[4]->picture().cardName(), QStringLiteral("Ash Wyrm"));
        QCOMPARE(mat.P1PicMonsterZone[4]->tooltip(),
                 QStringLiteral("Ash Wyrm  ATK:1700  DEF:1200"));
        QCOMPARE(mat.P1MonsterRow[4], 2);
        QCOMPARE(mat.P1MonsterAtk[4], std::optional<qint64>(1700));
        QVERIFY(mat.P1CmdAttack[4]->isVisible() && mat.P1CmdAttack[4]->isEnabled());
        QCOMPARE(mat.P1PicMonsterZone[4]->drop(), DropMode::None);
        // A drop closes only the slot it fills; the slots opened at the drag start stay open until
        // the next drag start recomputes them.
        QCOMPARE(mat.P1PicMonsterZone[3]->drop(), DropMode::Auto);  // open until the next drag
        // The hand slot is emptied and DragRow returns to -1, meaning that no drag is in progress.
        QVERIFY(!GameMat::hasPicture(mat.P1PicCard[2]));
        QCOMPARE(mat.P1PicCard[2]->tooltip(), QString());
        QCOMPARE(mat.DragRow, -1);
    }

    void aDroppedMagicCardTurnsFaceDownAfterAMoment() {
        MatFixture f;
        GameMat& mat = f.mat;
        dealHand(f, {magic(QStringLiteral("Shrine Bell"), QStringLiteral("It rings.")),
                     card("B", 1, 1), card("C", 1, 1), card("D", 1, 1), card("E", 1, 1)});
        // Meanwhile the card is recorded and the drag is over: only the turn is still to come.
        QStringList meanwhile;
        // This probe runs inside dragAndDrop at 250 ms, before the turn at 300 ms. It sees the
        // face-up card already recorded in row 0, the hand slot without a picture or tooltip, and
        // the drag already over.
        f.time.postAfter(250, [&] {
            meanwhile = QStringList{mat.P1PicMagicZone[1]->picture().describe(),
                                    QString::number(mat.P1MagicRow[1]),
                                    mat.P1PicCard[0]->picture().describe(),
                                    mat.P1PicCard[0]->tooltip(), QString::number(mat.DragRow)};
        });
        // The start time is taken before the drop, so the 300 ms measured afterwards covers the
        // delayed turn that dragAndDrop waits out.
        const qint64 start = f.time.elapsedMs();
        input::dragAndDrop(f.time, *mat.P1PicCard[0], mat.P1PicMagicZone[1]);
        QCOMPARE(meanwhile, (QStringList{"card:Shrine Bell", "0", "none", "", "-1"}));
        QCOMPARE(f.time.elapsedMs() - start, qint64(300));
        // Once turned, the magic card is face down, yet its tooltip still reads "name  Magic:
        // description". The initiate button is enabled but stays hidden.
        QVERIFY(mat.isFaceDownP1(mat.P1PicMagicZone[1]));
        QCOMPARE(mat.P1PicMagicZone[1]->tooltip(), QStringLiteral("Shrine Bell  Magic: It rings."));
        QCOMPARE(mat.P1MagicRow[1], 0);
        QVERIFY(mat.P1CmdInitiate[1]->isEnabled());
        QVERIFY(!mat.P1CmdInitiate[1]->isVisible());
        QCOMPARE(mat.P1PicMagicZone[1]->drop(), DropMode::None);
    }

    void aRefusedDropChangesNothing() {
        MatFixture f;
        GameMat& mat = f.mat;
        dealHand(f, {magic(QStringLiteral("Rune")), card("B", 1, 1), card("C", 1, 1),
                     card("D", 1, 1), card("E", 1, 1)});
        // The pointer is set to Drag beforehand so the check below can show that a refused drop
        // still resets it to Default.
        mat.P1PicCard[0]->setPointer(Pointer::Drag);
        // dragAndDrop returns true because the gesture was delivered, even though the monster slot
        // refuses a magic card.
        QVERIFY(input::dragAndDrop(f.time, *mat.P1PicCard[0], mat.P1PicMonsterZone[0]));
        QVERIFY(GameMat::isEmptySlot(mat.P1PicMonsterZone[0]));
        QCOMPARE(mat.P1PicCard[0]->picture().cardName(), QStringLiteral("Rune"));
        QCOMPARE(mat.P1PicCard[0]->tooltip(), QStringLiteral("Rune  Magic: Lore."));
        QCOMPARE(mat.P1PicCard[0]->pointer(), Pointer::Default);
        QCOMPARE(mat.DragRow, -1);
    }

    void aFullMonsterRowTakesNoMore() {
        MatFixture f;
        GameMat& mat = f.mat;
        dealHand(f, {card("A", 1, 1), card("B", 1, 1), card("C", 1, 1), card("D", 1, 1),
                     card("E", 1, 1)});
        // Every slot holds a face picture, so the drag start closes all five and each of the five
        // drops is refused; the results of dragAndDrop are ignored for that reason.
        for (Control* slot : mat.P1PicMonsterZone) {
            slot->setPicture(Picture::face(QStringLiteral("Wall"), {}));
        }
        for (int k = 0; k < 5; ++k) {
            input::dragAndDrop(f.time, *mat.P1PicCard[0], mat.P1PicMonsterZone[k]);
        }
        QCOMPARE(drops(mat.P1PicMonsterZone), QStringLiteral("-----"));
        QCOMPARE(mat.P1PicCard[0]->picture().cardName(), QStringLiteral("A"));
    }

    // Battles and resets empty a slot by giving it the empty picture, selection modes leave it
    // without a picture: either way the slot loses its text and its attack button at once.
    void anEmptiedMonsterSlotLosesItsTextAndButton() {
        MatFixture f;
        GameMat& mat = f.mat;
        dealHand(f, {card("A", 1, 1), card("B", 1, 1), card("C", 1, 1), card("D", 1, 1),
                     card("E", 1, 1)});
        input::dragAndDrop(f.time, *mat.P1PicCard[0], mat.P1PicMonsterZone[0]);
        // Only the picture is changed here, so clearing the tooltip and the attack button has to
        // happen in the reaction to the picture change.
        mat.P1PicMonsterZone[0]->setPicture(Picture::none());
        QVERIFY(mat.P1PicMonsterZone[0]->picture() == mat.PicMonsterRowEmpty->picture());
        QCOMPARE(mat.P1PicMonsterZone[0]->tooltip(), QString());
        QVERIFY(!mat.P1CmdAttack[0]->isVisible());
        QVERIFY(!mat.P1CmdAttack[0]->isEnabled());
    }

    // Turning a placed monster over keeps the card it records.
    void aFlipKeepsTheRecordedCard() {
        MatFixture f;
        GameMat& mat = f.mat;
        dealHand(f, {card("A", 1500, 1, QStringLiteral("Beast")), card("B", 1, 1), card("C", 1, 1),
                     card("D", 1, 1), card("E", 1, 1)});
        input::dragAndDrop(f.time, *mat.P1PicCard[0], mat.P1PicMonsterZone[0]);
        // This is the same picture-change path that clears an emptied slot, but a face-down
        // picture must keep the tooltip, the recorded row 0 and the attack button.
        mat.P1PicMonsterZone[0]->setPicture(mat.P1PicDeckZone->picture());
        QCOMPARE(mat.P1PicMonsterZone[0]->tooltip(), QStringLiteral("A  ATK:1500  DEF:1"));
        QCOMPARE(mat.P1MonsterRow[0], 0);
        QVERIFY(mat.P1CmdAttack[0]->isVisible());
    }
};

QTEST_MAIN(DragDropTest)
#include "test_drag_drop.moc"
