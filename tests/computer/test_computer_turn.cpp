// The computer's turn with hand-made decks: card values it cannot count with, and magic cards
// that a card collection holds only once.
#include <QTest>

#include "duel/turn_cycle.h"
#include "mat_fixture.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

CardRow monster(const QString& name, const QVariant& attack, const QVariant& defense) {
    CardRow row = card(name, 0, 0);
    row[column::kAttack] = attack;
    row[column::kDefense] = defense;
    return row;
}

// The first deal, then the end of the human's turn; each click is one game event.
void playFirstTurn(MatFixture& f) {
    f.duel();
    f.time.runEvent([&f] { P1CmdDeal_Click(f.mat); });
    f.time.runEvent([&f] { P1CmdDeal_Click(f.mat); });
}

}  // namespace

class ComputerTurnTest : public QObject {
    Q_OBJECT

private slots:
    // The computer meets a card value it cannot count with: the player is told which card and
    // why, and the turn goes back to him as after any computer turn.
    void badValueEndsTheTurnWithAMessage_data() {
        QTest::addColumn<CardRow>("bad");
        QTest::addColumn<QString>("message");
        QTest::newRow("attack not a number")
            << monster(QStringLiteral("Odd"), QStringLiteral("lots"), QStringLiteral("100"))
            << QStringLiteral(
                   "The computer cannot use the card \"Odd\": its attack \"lots\" is "
                   "not a number. Its turn ends here.");
        QTest::newRow("attack missing")
            << monster(QStringLiteral("Blank"), QVariant(), QStringLiteral("100"))
            << QStringLiteral(
                   "The computer cannot use the card \"Blank\": its attack \"\" is "
                   "not a number. Its turn ends here.");
        QTest::newRow("defence beyond 16 bits")
            << monster(QStringLiteral("Giant"), QStringLiteral("100"), QStringLiteral("40000"))
            << QStringLiteral(
                   "The computer cannot use the card \"Giant\": its battle value "
                   "40000 is outside -32768 to 32767. Its turn ends here.");
    }
    void badValueEndsTheTurnWithAMessage() {
        QFETCH(CardRow, bad);
        QFETCH(QString, message);
        MatFixture f;
        Deck deck{bad};
        for (const CardRow& weak : weakDeck(20)) {
            deck.push_back(weak);
        }
        f.setDecks(deck);
        playFirstTurn(f);
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QVERIFY(f.mat.DealReady);
        QCOMPARE(f.mat.P1CmdDeal->caption(), QStringLiteral("Your Turn"));
        QVERIFY(f.mat.P1PicCard[0]->isEnabled());
        f.time.runEvent([&f] { P1CmdDeal_Click(f.mat); });
        QCOMPARE(f.dialogs.messages.size(), 2);
        QVERIFY(f.mat.DealReady);
    }

    // Two Emberfall cards on the row are both played in the scan, the lower slot first, each
    // after being shown for 0.7 s.
    void twoEmberfallCardsBothPlay() {
        MatFixture f;
        Deck deck{magic(QStringLiteral("Emberfall"), QStringLiteral("Burns.")),
                  magic(QStringLiteral("Emberfall"), QStringLiteral("Burns.")),
                  card(QStringLiteral("Strong"), 2000, 2000)};
        for (const CardRow& weak : weakDeck(20)) {
            deck.push_back(weak);
        }
        f.setDecks(deck);
        f.duel();
        f.time.runEvent([&f] { P1CmdDeal_Click(f.mat); });
        QCOMPARE(f.mat.P2PicMagicZone[1]->picture(), Picture::backP2());
        QStringList seen;
        const auto look = [&f, &seen] {
            seen << f.mat.P1LabLifePts->caption() + QLatin1Char(' ') +
                        f.mat.P2PicMagicZone[0]->picture().describe() + QLatin1Char(' ') +
                        f.mat.P2PicMagicZone[1]->picture().describe();
        };
        f.time.postAfter(1100, look);  // the deal's 0.5 s, then the first card is shown
        f.time.postAfter(1300, look);  // the first played, the second shown
        f.time.runEvent([&f] { P1CmdDeal_Click(f.mat); });
        QCOMPARE(seen, QStringList({QStringLiteral("8000 card:Emberfall back-p2"),
                                    QStringLiteral("7200 empty-magic card:Emberfall")}));
        QCOMPARE(f.mat.P1LabLifePts->caption(), QStringLiteral("6400"));
        QCOMPARE(f.mat.LstBattleLog->items(),
                 QStringList(2, QStringLiteral("Computer Discarding:  Emberfall  Magic: Burns.")));
        QCOMPARE(f.mat.P2PicGraveyard->picture().describe(), QStringLiteral("card:Emberfall"));
        QCOMPARE(f.mat.P2PicMagicZone[1]->picture(), Picture::emptyMagic());
        QVERIFY(f.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(ComputerTurnTest)
#include "test_computer_turn.moc"
