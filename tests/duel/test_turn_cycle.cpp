// SPDX-License-Identifier: GPL-3.0-or-later

// The deal button: who is dealt first, when both decks reshuffle, how a hand with gaps refills,
// what a deck without cards deals, and that a failure never leaves the button blocked.
#include <QTest>

#include "duel/game_end.h"
#include "duel/turn_cycle.h"
#include "engine/game_error.h"
#include "engine/input.h"
#include "mat_fixture.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

// Counts the hand slots that show a picture, from 0 to 5.
int cardsInHand(const Row5& hand) {
    int count = 0;
    for (const Control* slot : hand) {
        count += GameMat::hasPicture(slot) ? 1 : 0;
    }
    return count;
}

const QString kOutOfCards = QStringLiteral("Out of cards! Reshuffling both decks...");

}  // namespace

class TurnCycleTest : public QObject {
    Q_OBJECT

private slots:
    void nothingHappensBeforeDuel() {
        MatFixture f;
        f.setDecks(weakDeck(40));
        // Before f.duel() the click changes nothing: no deck moves, the caption stays "Deal!" and
        // the computer gets no cards.
        QVERIFY(input::click(f.time, *f.mat.P1CmdDeal));
        QCOMPARE(f.mat.P1DeckPos, 0);
        QCOMPARE(f.mat.P2DeckPos, 0);
        QCOMPARE(f.mat.P1CmdDeal->caption(), QStringLiteral("Deal!"));
        QCOMPARE(cardsInHand(f.mat.P2PicCard), 0);
    }

    void theComputerIsDealtAndPlacesFirst() {
        MatFixture f;
        f.setDecks(weakDeck(40));
        f.duel();
        QString captionMeanwhile;
        int computerCards = -1, humanCards = -1;
        // Inside the computer's pause after its deal.
        f.time.postAfter(200, [&] {
            captionMeanwhile = f.mat.P1CmdDeal->caption();
            computerCards = cardsInHand(f.mat.P2PicCard);
            humanCards = cardsInHand(f.mat.P1PicCard);
        });
        input::click(f.time, *f.mat.P1CmdDeal);
        QCOMPARE(captionMeanwhile, QStringLiteral("Deal!"));
        QCOMPARE(computerCards, 5);
        QCOMPARE(humanCards, 0);
        QCOMPARE(f.mat.P1CmdDeal->caption(), QStringLiteral("Your Turn"));
        QCOMPARE(cardsInHand(f.mat.P1PicCard), 5);
        // One click advances each deck by exactly one hand of five.
        QCOMPARE(f.mat.P1DeckPos, 5);
        QCOMPARE(f.mat.P2DeckPos, 5);
        // weakDeck cards are named "Card n" with 100/100, so human slot 4 holds that deck's fifth
        // card.
        QCOMPARE(f.mat.P1PicCard[4]->tooltip(), QStringLiteral("Card 4  ATK:100  DEF:100"));
        // The deal itself sets the strong limit of 1400 that the placement rules use.
        QCOMPARE(f.mat.AiStrongLimit, 1400);
        QVERIFY(f.mat.DealReady);
    }

    void oneCardDealsLikeTheHand() {
        MatFixture f;
        f.setDecks(weakDeck(2));
        // dealHumanCard fills the given slot with the next card of the human deck and returns
        // false once the deck is used up: slot 3 gets Card 0, slot 1 gets Card 1, and the third
        // call leaves slot 0 empty with the position at 2.
        QVERIFY(dealHumanCard(f.mat, 3));
        QVERIFY(dealHumanCard(f.mat, 1));
        QVERIFY(!dealHumanCard(f.mat, 0));
        QCOMPARE(f.mat.P1PicCard[1]->tooltip(), QStringLiteral("Card 1  ATK:100  DEF:100"));
        QCOMPARE(f.mat.P1HandRow[3], 0);
        QCOMPARE(f.mat.P1DeckPos, 2);
        QVERIFY(!GameMat::hasPicture(f.mat.P1PicCard[0]));
    }

    void bothDecksReshuffleWhenEitherRunsLow_data() {
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("p2");
        QTest::addColumn<bool>("reshuffles");
        // With a 40-card deck the reshuffle point is 34: a position of 33 in both decks does not
        // trigger it, while 34 in either deck, the end at 40 or a position past the end does.
        QTest::newRow("below the threshold") << 33 << 20 << false;
        QTest::newRow("human deck at DeckSize - 6") << 34 << 20 << true;
        QTest::newRow("computer deck at DeckSize - 6") << 20 << 34 << true;
        QTest::newRow("both just below") << 33 << 33 << false;
        QTest::newRow("no card left") << 40 << 40 << true;
        QTest::newRow("position past the deck") << 45 << 0 << true;
    }
    void bothDecksReshuffleWhenEitherRunsLow() {
        QFETCH(int, p1);
        QFETCH(int, p2);
        QFETCH(bool, reshuffles);
        MatFixture f;
        f.setDecks(weakDeck(40));
        f.duel();
        f.mat.P1DeckPos = static_cast<qint16>(p1);
        f.mat.P2DeckPos = static_cast<qint16>(p2);
        // The life is lowered to 1200 so that the label reading "8000" shows the reshuffle also
        // reset the life points.
        f.mat.P1Life.set(1200);
        input::click(f.time, *f.mat.P1CmdDeal);
        QCOMPARE(f.dialogs.messages.value(0) == kOutOfCards, reshuffles);
        QCOMPARE(f.mat.P1LabLifePts->caption() == QStringLiteral("8000"), reshuffles);
        // The load fails here, is reported, and the game goes on with the decks it had.
        if (reshuffles) {
            QVERIFY(f.dialogs.messages.last().endsWith(QStringLiteral(" ...During Customer Load")));
        }
        // The deck positions advance by five, capped at 40, and never move back: 34 becomes 39, 40
        // stays 40 and 45 stays 45.
        QCOMPARE(f.mat.P1DeckPos, std::max(p1, std::min(p1 + 5, 40)));
        QCOMPARE(f.mat.P2DeckPos, std::max(p2, std::min(p2 + 5, 40)));
        QCOMPARE(f.mat.P1CmdDeal->caption(), QStringLiteral("Your Turn"));
        QVERIFY(f.mat.DealReady);
    }

    // The first click deals five cards to each hand; slots 3 and 1 are then emptied, and the
    // second click fills slot 1 before slot 3 with deck cards 5 and 6.
    void aHandWithGapsRefillsInSlotOrder() {
        MatFixture f;
        f.setDecks(weakDeck(40));
        f.duel();
        input::click(f.time, *f.mat.P1CmdDeal);
        f.mat.P1PicCard[3]->setPicture(Picture::none());
        f.mat.P1PicCard[1]->setPicture(Picture::none());
        input::click(f.time, *f.mat.P1CmdDeal);
        QCOMPARE(f.mat.P1HandRow, (std::array<qint16, 5>{0, 5, 2, 6, 4}));
        QCOMPARE(f.mat.P1PicCard[1]->picture().cardName(), QStringLiteral("Card 5"));
        QCOMPARE(f.mat.P1PicCard[3]->picture().cardName(), QStringLiteral("Card 6"));
        QCOMPARE(f.mat.P1DeckPos, 7);
        // The weak 100/100 cards are below the 1400 limit, so the computer places nothing and its
        // full hand draws nothing.
        QCOMPARE(f.mat.P2DeckPos, 5);  // the computer placed nothing and had a full hand
    }

    // A collection too small to play (or decks a failed load left without rows) is named once
    // per click with the database file dialog; nothing is dealt and the button stays ready.
    void aCollectionTooSmallIsNamedAndDealsNothing_data() {
        // deckSize sets DeckSize and rows sets how many rows weakDeck provides; the last row keeps
        // DeckSize at 40 while giving no rows.
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("holds");
        QTest::newRow("empty") << 0 << 0 << "0 cards";
        QTest::newRow("three cards") << 3 << 3 << "3 cards";
        QTest::newRow("one short") << 11 << 11 << "11 cards";
        QTest::newRow("counted but never read") << 40 << 0 << "1 card";  // the closing row
    }
    void aCollectionTooSmallIsNamedAndDealsNothing() {
        QFETCH(int, deckSize);
        QFETCH(int, rows);
        QFETCH(QString, holds);
        MatFixture f;
        f.setDecks(weakDeck(rows));
        f.mat.DeckSize = static_cast<qint16>(deckSize);
        f.duel();
        // The counter is reset so that only the dialog opened by this click is counted.
        f.dialogs.databaseDialogs = 0;  // those of the failed load at start
        input::click(f.time, *f.mat.P1CmdDeal);
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("The card collection /nonexistent/KorinCards.zdb "
                                            "holds %1; a duel needs at least 12.")
                                 .arg(holds)});
        // Exactly one message and one database dialog per click, and no card moves.
        QCOMPARE(f.dialogs.databaseDialogs, 1);
        QCOMPARE(cardsInHand(f.mat.P1PicCard) + cardsInHand(f.mat.P2PicCard), 0);
        QCOMPARE(f.mat.P1DeckPos, 0);
        QCOMPARE(f.mat.P1CmdDeal->caption(), QStringLiteral("Deal!"));
        QVERIFY(f.mat.DealReady);
    }

    // Twelve cards are enough: the first deal gives both hands, the next click deals on.
    void twelveCardsAreEnough() {
        MatFixture f;
        f.setDecks(weakDeck(12));
        f.duel();
        // The second click adds nothing: no message appears and both positions stay at 5.
        input::click(f.time, *f.mat.P1CmdDeal);
        input::click(f.time, *f.mat.P1CmdDeal);
        QCOMPARE(f.dialogs.messages, QStringList());
        QCOMPARE(cardsInHand(f.mat.P1PicCard), 5);
        QCOMPARE(f.mat.P1DeckPos, 5);
    }

    void aFaceDownMonsterGetsNoAttackButtonBack() {
        MatFixture f;
        f.setDecks(weakDeck(40));
        f.duel();
        input::click(f.time, *f.mat.P1CmdDeal);
        // The two monster pictures are set while DragRow is 0, and DragRow goes back to -1 once
        // both are placed.
        f.mat.DragRow = 0;
        f.mat.P1PicMonsterZone[0]->setPicture(Picture::face(QStringLiteral("Card 0"), {}));
        // The deck-zone picture is the card back, so this puts a face-down monster in slot 1.
        f.mat.P1PicMonsterZone[1]->setPicture(f.mat.P1PicDeckZone->picture());
        f.mat.DragRow = -1;
        // All attack buttons are hidden first, so any button that is visible afterwards was shown
        // by the next deal.
        for (Control* button : f.mat.P1CmdAttack) {
            button->hide();
        }
        input::click(f.time, *f.mat.P1CmdDeal);
        // After the deal the face-up monster's button is visible, the face-down one's is hidden
        // but enabled, and the empty slot 2's is disabled.
        QVERIFY(f.mat.P1CmdAttack[0]->isVisible());
        QVERIFY(!f.mat.P1CmdAttack[1]->isVisible());
        QVERIFY(f.mat.P1CmdAttack[1]->isEnabled());  // ready to defend, not to attack
        QVERIFY(!f.mat.P1CmdAttack[2]->isEnabled());
        QCOMPARE(f.mat.P1PicMonsterZone[1]->drop(), DropMode::None);
        QVERIFY(f.mat.P1PicCard[0]->isEnabled());
    }

    // A game that ends while the click runs (a battle in the computer's turn) deals the human
    // no new hand; the button still ends at "Your Turn" and works again.
    void aGameEndedDuringTheClickDealsNoHand() {
        MatFixture f;
        f.setDecks(weakDeck(40));
        f.duel();
        input::click(f.time, *f.mat.P1CmdDeal);
        // A gap in the hand would normally be refilled by the click below.
        f.mat.P1PicCard[0]->setPicture(Picture::none());
        // The game ends 200 ms in, during the computer's part of the click, before the human's
        // refill.
        f.time.postAfter(200, [&] {
            f.mat.P1Life.set(0);
            CheckLifePoints(f.mat);
        });
        input::click(f.time, *f.mat.P1CmdDeal);
        QVERIFY(f.mat.frmGameEnd.window->isVisible());
        // The gap stays and the human deck stays at 5, yet the caption and DealReady still return
        // to their ready state.
        QVERIFY(!GameMat::hasPicture(f.mat.P1PicCard[0]));
        QCOMPARE(f.mat.P1DeckPos, 5);
        QCOMPARE(f.mat.P1CmdDeal->caption(), QStringLiteral("Your Turn"));
        QVERIFY(f.mat.DealReady);
    }

    void aFailureInTheMiddleOfAClickUnblocksTheButton() {
        MatFixture f;
        f.setDecks(weakDeck(40));
        f.duel();
        // The hook throws when a card is dealt into hand slot 2, so the click fails partway
        // through the human's deal.
        f.mat.P1PicCard[2]->onPictureChange = [] { throw GameError(QStringLiteral("broken")); };
        input::click(f.time, *f.mat.P1CmdDeal);
        // The error text is shown as a message, and DealReady is still restored after the failure.
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("broken")});
        QVERIFY(f.mat.DealReady);
        f.mat.P1PicCard[2]->onPictureChange = nullptr;
        input::click(f.time, *f.mat.P1CmdDeal);
        // With the hook removed, the next click fills the hand up to five cards.
        QCOMPARE(cardsInHand(f.mat.P1PicCard), 5);
    }
};

QTEST_MAIN(TurnCycleTest)
#include "test_turn_cycle.moc"
