// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's turn with hand-made decks: card values it cannot count with, and magic cards
// that a card collection holds only once.
#include <QTest>

#include "duel/turn_cycle.h"
#include "engine/game_error.h"
#include "engine/input.h"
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
    // A card value the game cannot use loses every comparison: the computer neither places,
    // attacks with nor counts that card, and its turns go on without a word, also when the card
    // lies in row 0, which the empty slots still point to.
    void missingValuesNeverStopTheComputer_data() {
        QTest::addColumn<CardRow>("bad");
        QTest::newRow("attack missing") << monster(QStringLiteral("Blank"), QVariant(), 100);
        QTest::newRow("attack not a number")
            << monster(QStringLiteral("Odd"), QStringLiteral("lots"), QStringLiteral("100"));
        QTest::newRow("defence beyond 32767")
            << monster(QStringLiteral("Giant"), QStringLiteral("100"), QStringLiteral("40000"));
        QTest::newRow("nineteen digits")
            << monster(QStringLiteral("Vast"), QStringLiteral("9999999999999999999"), 100);
        CardRow blankMagic = magic(QStringLiteral("Shrine Bell"));
        blankMagic[column::kAttack] = blankMagic[column::kDefense] = QVariant();
        QTest::newRow("magic card without values") << blankMagic;
    }
    void missingValuesNeverStopTheComputer() {
        QFETCH(CardRow, bad);
        MatFixture f;
        Deck deck{bad};
        for (const CardRow& weak : weakDeck(20)) {
            deck.push_back(weak);
        }
        f.setDecks(deck);
        playFirstTurn(f);
        f.time.runEvent([&f] { P1CmdDeal_Click(f.mat); });
        QCOMPARE(f.dialogs.messages, QStringList());
        QVERIFY(f.mat.DealReady);
        QCOMPARE(f.mat.P1CmdDeal->caption(), QStringLiteral("Your Turn"));
        QVERIFY(f.mat.P1PicCard[0]->isEnabled());
    }

    // The turn's counters are shared with the placement: when the second extra placement places a
    // card, the switch to attack reads the placement's face-down count (1 here, so no switch)
    // instead of the human's five empty slots; without it, the switch reads those and shows the
    // first face-down monster. The counters read face-down or human-empty, then human-empty or
    // weak cards, then the computer's empty slots.
    void switchReadsTheCountersThePlacementLeft_data() {
        QTest::addColumn<Deck>("deck");
        QTest::addColumn<QString>("firstSlot");
        QTest::addColumn<QString>("counters");
        QTest::addColumn<int>("strongLimit");
        Deck middling;
        for (int i = 0; i < 20; ++i)
            middling.push_back(card(QStringLiteral("Mid %1").arg(i), 600, 600));
        QTest::newRow("the second pass placed") << middling << "back-p2"
                                                << "1 5 4" << 400;
        Deck oneBig{card(QStringLiteral("Big"), 1500, 1500)};
        for (int i = 0; i < 20; ++i)
            oneBig.push_back(card(QStringLiteral("Fair %1").arg(i), 1000, 1000));
        QTest::newRow("no second placement") << oneBig << "card:Big"
                                             << "5 0 4" << 900;
    }
    void switchReadsTheCountersThePlacementLeft() {
        QFETCH(Deck, deck);
        MatFixture f;
        f.setDecks(deck);
        playFirstTurn(f);
        QTEST(f.mat.P2PicMonsterZone[0]->picture().describe(), "firstSlot");
        const auto& shared = f.mat.AiShared;
        QTEST(QStringLiteral("%1 %2 %3").arg(shared[0]).arg(shared[1]).arg(shared[2]), "counters");
        QTEST(int(f.mat.AiStrongLimit), "strongLimit");
    }

    // A computer turn that fails half way is reported, and the turn still goes back to the
    // human as after any computer turn: hand open and refilled, attack buttons shown.
    void aFailedComputerTurnStillRefillsTheHand() {
        MatFixture f;
        Deck deck{magic(QStringLiteral("Emberfall"), QStringLiteral("Burns."))};
        for (const CardRow& weak : weakDeck(20)) {
            deck.push_back(weak);
        }
        f.setDecks(deck);
        f.duel();
        f.time.runEvent([&f] { P1CmdDeal_Click(f.mat); });
        QCOMPARE(f.mat.P2PicMagicZone[0]->picture(), Picture::backP2());
        QVERIFY(input::dragAndDrop(f.time, *f.mat.P1PicCard[1], f.mat.P1PicMonsterZone[0]));
        // The computer's Emberfall reaches its graveyard, which fails this time.
        f.mat.P2PicGraveyard->onPictureChange = [] { throw GameError(QStringLiteral("boom")); };
        f.time.runEvent([&f] { P1CmdDeal_Click(f.mat); });
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("boom")});
        QVERIFY(GameMat::hasPicture(f.mat.P1PicCard[1]));
        QCOMPARE(f.mat.P1DeckPos, 6);
        QCOMPARE(f.mat.P1CmdDeal->caption(), QStringLiteral("Your Turn"));
        QVERIFY(f.mat.DealReady);
        QVERIFY(f.mat.P1PicCard[0]->isEnabled());
        QVERIFY(f.mat.P1CmdAttack[0]->isVisible());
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
