// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's placement rules: which hand cards it puts down, face up or face down, and the
// counts it leaves for its turn.
#include <QTest>

#include "computer/placement.h"
#include "mat_fixture.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

// "2000/1500" a monster, "M" a magic card, "" an empty hand slot.
CardRow cardFor(const QString& code, int slot) {
    // Each deck row is named after its hand slot, so slot 2 gives "Hand 2", and the expected
    // strings can be read slot by slot.
    const QString name = QStringLiteral("Hand %1").arg(slot);
    if (code == QLatin1String("M")) {
        return magic(name);
    }
    // The text before the slash is the attack and the text after it is the defence, so "2000/1500"
    // becomes attack 2000 and defence 1500; a missing part, as in the empty code "", reads as 0.
    const QStringList values = code.split(QLatin1Char('/'));
    return card(name, values.value(0).toInt(), values.value(1).toInt());
}

// One letter per slot: '.' empty, 'D' face down, 'U' face up.
QString row(const GameMat& mat, const Row5& zone) {
    QString letters;
    for (const Control* slot : zone) {
        // The empty check comes first, so isFaceDownP2 only ever sees occupied slots; anything not
        // face down counts as face up.
        letters += GameMat::isEmptySlot(slot) ? QLatin1Char('.')
                   : mat.isFaceDownP2(slot)   ? QLatin1Char('D')
                                              : QLatin1Char('U');
    }
    return letters;
}

// Reports only whether each hand slot still shows a card: 'X' if it does, '.' if not, so "..X.."
// means only slot 2 was kept.
QString hand(const Row5& zone) {
    QString letters;
    for (const Control* slot : zone) {
        letters += GameMat::hasPicture(slot) ? QLatin1Char('X') : QLatin1Char('.');
    }
    return letters;
}

// Fills the first `count` slots of a row.
void occupy(const Row5& zone, int count, const Picture& picture) {
    // The caller keeps count within the row's slots; occupied slots always start at slot 0.
    for (int i = 0; i < count; ++i) {
        zone[i]->setPicture(picture);
    }
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the computer's hand codes, how many slots are already taken in the human
    // monster row, the computer monster row and the computer magic row, and then the expected
    // rows, the hand left over, the three AiShared counts and the pause on the fixture clock.
    void placesByTheRules_data() {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<int>("humanMonsters");
        QTest::addColumn<int>("computerMonsters");  // face down, from slot 0
        QTest::addColumn<int>("computerMagic");
        QTest::addColumn<QString>("monsters");
        QTest::addColumn<QString>("magicRow");
        QTest::addColumn<QString>("handLeft");
        QTest::addColumn<QString>("shared");  // face down, human empty, computer empty
        QTest::addColumn<int>("pausedMs");

        const QStringList fiveStrong(5, QStringLiteral("2000/1500"));
        // On an empty mat only one of the five strong monsters goes down, face down, from hand
        // slot 0; the other four stay in the hand.
        QTest::newRow("five strong on an empty mat: one, face down")
            << fiveStrong << 0 << 0 << 0 << "D...."
            << "....."
            << ".XXXX"
            << "1 5 4" << 0;
        // With two human monsters, three are placed: two face down, then one face up; "2 3 2" is
        // two face down, three human slots empty and two computer slots empty.
        QTest::newRow("two human monsters: down, down, up") << fiveStrong << 2 << 0 << 0 << "DDU.."
                                                            << "....."
                                                            << "...XX"
                                                            << "2 3 2" << 0;
        // Same hand and mat as the row above, but defence 2000 beats attack 1500, so the third
        // monster also goes face down and the first count becomes 3.
        QTest::newRow("defence above attack: always down")
            << QStringList(5, QStringLiteral("1500/2000")) << 2 << 0 << 0 << "DDD.."
            << "....."
            << "...XX"
            << "3 3 2" << 0;
        // The two face-down cards that were already there meet the face-down count, so the single
        // new monster goes face up into slot 2.
        QTest::newRow("two face down already: face up at once")
            << QStringList{"2000/1500"} << 3 << 2 << 0 << "DDU.."
            << "....."
            << "....."
            << "2 2 2" << 0;
        QTest::newRow("defence equal to the threshold is strong")
            << QStringList{"1000/1400"} << 0 << 0 << 0 << "D...."
            << "....."
            << "....."
            << "1 5 4" << 0;
        QTest::newRow("attack equal to the threshold is strong")
            << QStringList{"1400/1000"} << 0 << 0 << 0 << "D...."
            << "....."
            << "....."
            << "1 5 4" << 0;
        QTest::newRow("both values below the threshold: kept")
            << QStringList{"1399/1399"} << 0 << 0 << 0 << "....."
            << "....."
            << "X...."
            << "0 5 5" << 0;
        // All five computer monster slots are full, so the hand stays as it was, but AiShared is
        // still written.
        QTest::newRow("no free slot still counts")
            << QStringList{"2000/1500", "2000/1500"} << 5 << 5 << 0 << "DDDDD"
            << "....."
            << "XX..."
            << "5 0 -1" << 0;
        // Slot 0 holds a deck row but no picture, so the hand starts with only the two magic
        // cards; one fills the last free magic slot and the other is kept in hand slot 2.
        QTest::newRow("two magic cards, one free magic slot")
            << QStringList{"", "M", "M"} << 0 << 0 << 4 << "....."
            << "DDDDD"
            << "..X.."
            << "0 5 5" << 500;
        // Only the rows that place a magic card expect a 500 ms pause; every other row expects 0.
        QTest::newRow("magic between monsters")
            << QStringList{"2000/1500", "M", "2000/1500"} << 0 << 0 << 0 << "D...."
            << "D...."
            << "..X.."
            << "1 5 4" << 500;
    }
    void placesByTheRules() {
        QFETCH(QStringList, cards);
        QFETCH(int, humanMonsters);
        QFETCH(int, computerMonsters);
        QFETCH(int, computerMagic);
        MatFixture f;
        GameMat& mat = f.mat;
        Deck deck;
        // Hand slot j points at deck row j through P2HandRow, so a placed card's row number equals
        // its slot.
        for (int j = 0; j < cards.size(); ++j) {
            deck.push_back(cardFor(cards[j], j));
            mat.P2HandRow[j] = static_cast<qint16>(j);
            // An empty code still adds a deck row, but the hand slot stays without a picture and
            // counts as empty.
            if (!cards[j].isEmpty()) {
                mat.P2PicCard[j]->setPicture(Picture::face(deck.back()[0].toString(), {}));
            }
        }
        f.setDecks(deck);
        occupy(mat.P1PicMonsterZone, humanMonsters, Picture::face(QStringLiteral("Human"), {}));
        // The computer's existing cards show the deck-zone picture, the card back, which row()
        // reads as face down.
        occupy(mat.P2PicMonsterZone, computerMonsters, mat.P2PicDeckZone->picture());
        occupy(mat.P2PicMagicZone, computerMagic, mat.P2PicDeckZone->picture());
        mat.AiStrongLimit = 1400;
        // The pause is measured on the fixture's clock around the single call, so only time spent
        // inside PlaceComputerCards counts.
        const qint64 start = f.time.elapsedMs();

        PlaceComputerCards(mat);

        QTEST(row(mat, mat.P2PicMonsterZone), "monsters");
        QTEST(row(mat, mat.P2PicMagicZone), "magicRow");
        QTEST(hand(mat.P2PicCard), "handLeft");
        QTEST(QStringLiteral("%1 %2 %3")
                  .arg(mat.AiShared[0])
                  .arg(mat.AiShared[1])
                  .arg(mat.AiShared[2]),
              "shared");
        QTEST(static_cast<int>(f.time.elapsedMs() - start), "pausedMs");
    }

    // Deck rows are 0 "Low", 1 "Ash", 2 "Ember" and 3 "Rune"; P2HandRow points hand slots 0 to 2
    // at rows 1 to 3, and slots 3 and 4 stay without pictures.
    void aPlacedCardIsRecorded() {
        MatFixture f;
        GameMat& mat = f.mat;
        f.setDecks({card(QStringLiteral("Low"), 100, 100), card(QStringLiteral("Ash"), 2000, 1500),
                    card(QStringLiteral("Ember"), 2100, 1000), magic(QStringLiteral("Rune"))});
        mat.P2HandRow = {1, 2, 3, 0, 0};
        for (int j = 0; j < 3; ++j) {
            mat.P2PicCard[j]->setPicture(Picture::face(QStringLiteral("card"), {}));
        }
        occupy(mat.P1PicMonsterZone, 2, Picture::face(QStringLiteral("Human"), {}));
        occupy(mat.P2PicMonsterZone, 2, mat.P2PicDeckZone->picture());
        mat.AiStrongLimit = 1400;
        PlaceComputerCards(mat);
        // Slot 2 takes "Ash" face up; the face-down rule was met by the two already there.
        QCOMPARE(mat.P2PicMonsterZone[2]->picture().cardName(), QStringLiteral("Ash"));
        // A face-up card's tooltip shows its name, attack and defence, each separated by two
        // spaces.
        QCOMPARE(mat.P2PicMonsterZone[2]->tooltip(), QStringLiteral("Ash  ATK:2000  DEF:1500"));
        // The monster slot records the deck row (1 for "Ash"), not the hand slot (0).
        QCOMPARE(mat.P2MonsterRow[2], 1);
        QCOMPARE(mat.P2MonsterAtk[2], std::optional<qint64>(2000));
        // Only the slot that was filled gets a visible, enabled attack option; slot 3 stays empty
        // and hidden.
        QVERIFY(mat.P2OptAttack[2]->isVisible() && mat.P2OptAttack[2]->isEnabled());
        QVERIFY(!mat.P2OptAttack[3]->isVisible());
        // "Ember" fails the count rule (human 3 empty, computer 2); the magic card goes down.
        QVERIFY(GameMat::hasPicture(mat.P2PicCard[1]));
        // A face-down magic card shows "<Defence Mode>" instead of its name, and its deck row is
        // still recorded.
        QCOMPARE(mat.P2PicMagicZone[0]->tooltip(), QStringLiteral("<Defence Mode>"));
        QCOMPARE(mat.P2MagicRow[0], 3);
    }

    void aFaceDownMonsterKeepsItsAttackAsBattleValue() {
        MatFixture f;
        GameMat& mat = f.mat;
        // "Wall" is strong on its defence of 2000, and defence above attack puts it face down.
        f.setDecks({card(QStringLiteral("Wall"), 500, 2000)});
        mat.P2PicCard[0]->setPicture(Picture::face(QStringLiteral("Wall"), {}));
        mat.AiStrongLimit = 1400;
        PlaceComputerCards(mat);
        QCOMPARE(mat.P2PicMonsterZone[0]->tooltip(), QStringLiteral("<Defence Mode>"));
        // The attack of 500 is stored even though the tooltip hides it.
        QCOMPARE(mat.P2MonsterAtk[0], std::optional<qint64>(500));
        QCOMPARE(mat.P2MonsterRow[0], 0);
    }
};

QTEST_MAIN(PlacementTest)
#include "test_placement.moc"
