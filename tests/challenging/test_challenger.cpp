// SPDX-License-Identifier: GPL-3.0-or-later

// The Challenging opponent: it decides from what its seat sees only, and where its choice
// differs from the classic computer's, it is the better one.
#include <QTest>
#include <memory>

#include "challenging/challenger.h"
#include "challenging/challenger_turn.h"
#include "challenging/turn_planner.h"
#include "computer/computer_turn.h"
#include "duel/duel_snapshot.h"
#include "mat_fixture.h"

// Declared before the first data column names it, or the compiler has already made its own.
Q_DECLARE_METATYPE(zarnok::OpponentKind)

using namespace zarnok;
using namespace zarnok::test;

namespace {

// The rows of the test collection.
enum Row {
    kTitan,
    kDrake,
    kPaladin,
    kGriffin,
    kBoar,
    kSprite,
    kMoth,
    kWisp,
    kPit,
    kEmberfall,
    kTonic,
    kFiller
};

Deck collection() {
    Deck deck{
        card(QStringLiteral("Titan"), 2600, 2800),   card(QStringLiteral("Drake"), 2500, 1600),
        card(QStringLiteral("Paladin"), 2000, 1500), card(QStringLiteral("Griffin"), 1900, 1300),
        card(QStringLiteral("Boar"), 1800, 850),     card(QStringLiteral("Sprite"), 500, 100),
        card(QStringLiteral("Moth"), 400, 100),      card(QStringLiteral("Wisp"), 150, 1450),
        magic(QStringLiteral("Umbral_Pit")),         magic(QStringLiteral("Emberfall")),
        magic(QStringLiteral("Azure Tonic"))};
    for (const CardRow& weak : weakDeck(20)) {
        deck.push_back(weak);
    }
    return deck;
}

struct Position : MatFixture {
    explicit Position(OpponentKind opponent) {
        setDecks(collection());
        duel();
        mat.OpponentInPlay = opponent;
        mat.frmBattle.speed = BattleSpeed::Instant;
        mat.P1DeckPos = mat.P2DeckPos = kFiller;
        mat.AiStrongLimit = 1400;  // as the deal leaves it
        // Empty slots count with the row they last held: a weak card here.
        mat.P1MonsterRow.fill(kMoth);
        mat.P2MonsterRow.fill(kMoth);
    }

    // The picture first: its reaction takes the row of a card being dropped.
    void human(int slot, int row, bool faceDown = false) {
        mat.P1PicMonsterZone[slot]->setPicture(
            faceDown ? mat.P1PicDeckZone->picture()
                     : Picture::face(mat.cardText(mat.P1Deck, row, column::kName),
                                     QByteArrayLiteral("face")));
        mat.P1MonsterRow[slot] = static_cast<qint16>(row);
        mat.P1CmdAttack[slot]->setEnabled(true);
    }
    void humanHand(int slot, int row) {
        mat.P1HandRow[slot] = static_cast<qint16>(row);
        mat.P1PicCard[slot]->setPicture(
            Picture::face(mat.cardText(mat.P1Deck, row, column::kName), QByteArrayLiteral("face")));
    }
    void computer(int slot, int row) {
        mat.P2MonsterRow[slot] = static_cast<qint16>(row);
        mat.P2PicMonsterZone[slot]->setPicture(
            Picture::face(mat.cardText(mat.P2Deck, row, column::kName), QByteArrayLiteral("face")));
        mat.P2OptAttack[slot]->setEnabled(true);
        mat.P2OptAttack[slot]->show();
        mat.P2MonsterAtk[slot] = mat.cardNumber(mat.P2Deck, row, column::kAttack);
    }
    void computerHand(int slot, int row) {
        mat.P2HandRow[slot] = static_cast<qint16>(row);
        mat.P2PicCard[slot]->setPicture(mat.P2PicDeckZone->picture());  // as the deal shows it
    }
    void computerMagic(int slot, int row) {
        mat.P2MagicRow[slot] = static_cast<qint16>(row);
        mat.P2PicMagicZone[slot]->setPicture(mat.P2PicDeckZone->picture());
    }
    void playTurn() {
        time.runEvent([this] {
            mat.OpponentInPlay == OpponentKind::Challenging ? ChallengerTurn(mat)
                                                            : ComputerTurn(mat);
        });
    }
    qint64 humanLife() const { return GameMat::number(mat.P1LabLifePts); }
    bool humanHolds(int slot) const { return !GameMat::isEmptySlot(mat.P1PicMonsterZone[slot]); }
    int computerMonsters() const {
        int count = 0;
        for (const Control* slot : mat.P2PicMonsterZone) {
            count += GameMat::isEmptySlot(slot) ? 0 : 1;
        }
        return count;
    }
};

// Every decision the Challenging opponent can take in a position, written out.
QString decisions(const GameMat& mat) {
    const Observation seen = observe(mat);
    const Challenger mind(seen);
    const TurnPlan plan = TurnPlanner(seen).best(Phase::Turn);
    QString text;
    for (const auto& placement : plan.placements) {
        text += QStringLiteral("place %1 %2; ").arg(placement.handSlot).arg(placement.faceUp);
    }
    for (const auto& attack : plan.attacks) {
        text += QStringLiteral("attack %1 %2; ").arg(attack.mine).arg(attack.theirs);
    }
    text += QStringLiteral("pit %1; ").arg(mind.umbralPit().value_or(-1));
    text += QStringLiteral("fang %1").arg(mind.twinFang() ? mind.twinFang()->target : -1);
    return text;
}

}  // namespace

class ChallengerTest : public QObject {
    Q_OBJECT

private slots:
    // Two positions that differ only in what the computer's seat cannot see: the human's hand,
    // the card under his face-down monster and the order of his deck. What the seat observes and
    // every decision taken from it are the same.
    void hiddenCardsChangeNoDecision() {
        Position a(OpponentKind::Challenging), b(OpponentKind::Challenging);
        a.human(0, kSprite, true);
        b.human(0, kTitan, true);
        for (Position* p : {&a, &b}) {
            p->human(1, kGriffin);
            p->computer(0, kDrake);
            p->computer(1, kWisp);
            p->computerHand(0, kPaladin);
            p->computerMagic(0, kPit);
        }
        a.humanHand(0, kTitan);
        b.humanHand(0, kMoth);
        std::swap(b.mat.P1Deck[kFiller], b.mat.P1Deck[kFiller + 1]);
        QVERIFY(observe(a.mat) == observe(b.mat));
        QCOMPARE(decisions(a.mat), decisions(b.mat));
        QVERIFY(decisions(a.mat).contains(QStringLiteral("attack")));
    }

    // A card a battle showed is remembered while it stays on its slot, and forgotten with it.
    void aBattleShowsTheDefender() {
        Position p(OpponentKind::Challenging);
        p.human(0, kTitan, true);
        p.computer(0, kDrake);
        QVERIFY(!observe(p.mat).theirs[0].known);
        p.playTurn();
        QCOMPARE(GameMat::number(p.mat.P2LabLifePts), 8000 - (2800 - 2500));
        const SeenCard seen = observe(p.mat).theirs[0];
        QVERIFY(seen.known && seen.faceDown);
        QCOMPARE(seen.defense, 2800);
        Clear_GameMat(p.mat);
        QCOMPARE(p.mat.P1RevealedRow[0], qint16(-1));
    }

    // The classic computer attacks the first monster it beats; Challenging the one that costs
    // the human most.
    void attacksWhereItHurtsMost_data() {
        QTest::addColumn<OpponentKind>("opponent");
        QTest::addColumn<qint64>("life");
        QTest::addColumn<int>("destroyed");
        QTest::newRow("classic") << OpponentKind::Classic << qint64(8000 - 500) << 0;
        QTest::newRow("challenging") << OpponentKind::Challenging << qint64(8000 - 2000) << 1;
    }
    void attacksWhereItHurtsMost() {
        QFETCH(OpponentKind, opponent);
        QFETCH(qint64, life);
        QFETCH(int, destroyed);
        Position p(opponent);
        p.human(0, kPaladin);
        p.human(1, kSprite);
        p.computer(0, kDrake);
        p.playTurn();
        QCOMPARE(p.humanLife(), life);
        QVERIFY(!p.humanHolds(destroyed));
        QVERIFY(p.humanHolds(1 - destroyed));
    }

    // One stronger human monster against a row of three good ones: the classic computer sweeps
    // its own row with Umbral_Pit, Challenging keeps its monsters and fights.
    void keepsItsStrongerRow_data() {
        QTest::addColumn<OpponentKind>("opponent");
        QTest::addColumn<bool>("swept");
        QTest::newRow("classic") << OpponentKind::Classic << true;
        QTest::newRow("challenging") << OpponentKind::Challenging << false;
    }
    void keepsItsStrongerRow() {
        QFETCH(OpponentKind, opponent);
        QFETCH(bool, swept);
        Position p(opponent);
        p.human(0, kTitan);
        p.computer(0, kPaladin);
        p.computer(1, kGriffin);
        p.computer(2, kBoar);
        p.computerMagic(0, kPit);
        for (int i = 0; i < 3; ++i) {
            p.computerHand(i, kFiller + i);
        }
        p.playTurn();
        QCOMPARE(GameMat::isEmptySlot(p.mat.P2PicMagicZone[0]), swept);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(GameMat::isEmptySlot(p.mat.P2PicMonsterZone[k]), swept);
        }
    }

    // Fielding its one weak monster would only feed the human's Titan, so the computer holds it
    // while the human may still move. It fields it when he may have no move left (a full row,
    // no magic, nothing to attack), or when a whole round changed nothing: the duel moves on.
    // A kept duel remembers the quiet round.
    void movesRatherThanStandStill_data() {
        QTest::addColumn<int>("humanMonsters");
        QTest::addColumn<QList<int>>("fieldedAfterEachTurn");
        QTest::newRow("one human monster") << 1 << QList<int>{0, 1};
        QTest::newRow("a full human row") << 5 << QList<int>{1};
    }
    void movesRatherThanStandStill() {
        QFETCH(int, humanMonsters);
        QFETCH(QList<int>, fieldedAfterEachTurn);
        auto p = std::make_unique<Position>(OpponentKind::Challenging);
        for (int i = 0; i < humanMonsters; ++i) {
            p->human(i, kTitan);
        }
        p->computerHand(0, kMoth);
        for (const int fielded : fieldedAfterEachTurn) {
            const QJsonObject kept = takeSnapshot(p->mat);
            p = std::make_unique<Position>(OpponentKind::Challenging);
            QString problem;
            QVERIFY2(restoreSnapshot(p->mat, kept, &problem), qPrintable(problem));
            p->playTurn();
            QCOMPARE(p->computerMonsters(), fielded);
        }
    }

    // Both opponents leave the end check to the battles: Emberfall takes the human from 500 to
    // -300 and the game goes on, through an Azure Tonic that lifts him back, or into a battle
    // whose check ends the game. With his life points gone, Challenging's Drake attacks even the
    // stronger Titan: the battle it loses still wins the duel.
    void directCardsLeaveTheCheckToABattle_data() {
        QTest::addColumn<OpponentKind>("opponent");
        QTest::addColumn<int>("defender");  // -1: the Azure Tonic instead
        QTest::addColumn<qint64>("life");
        QTest::addColumn<bool>("ended");
        for (const OpponentKind opponent : {OpponentKind::Classic, OpponentKind::Challenging}) {
            const char* name = opponent == OpponentKind::Classic ? "classic" : "challenging";
            QTest::addRow("%s, tonic", name) << opponent << -1 << qint64(100) << false;
            QTest::addRow("%s, battle", name)
                << opponent << int(kSprite) << qint64(-300 - 2000) << true;
        }
        QTest::addRow("challenging, a lost battle")
            << OpponentKind::Challenging << int(kTitan) << qint64(-300) << true;
    }
    void directCardsLeaveTheCheckToABattle() {
        QFETCH(OpponentKind, opponent);
        QFETCH(int, defender);
        QFETCH(qint64, life);
        QFETCH(bool, ended);
        Position p(opponent);
        p.mat.P1Life.set(500);
        p.computerMagic(0, kEmberfall);
        if (defender < 0) {
            p.computerMagic(1, kTonic);
        } else {
            p.human(0, defender);
            p.computer(0, kDrake);
        }
        p.playTurn();
        QCOMPARE(p.humanLife(), life);
        QCOMPARE(p.mat.frmGameEnd.window->isVisible(), ended);
        QCOMPARE(p.mat.LabP2Score->caption(), ended ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // The human's row far outweighs the computer's: Challenging sweeps it.
    void sweepsAStrongerHumanRow() {
        Position p(OpponentKind::Challenging);
        p.human(0, kTitan);
        p.human(1, kDrake);
        p.human(2, kPaladin);
        p.computer(0, kSprite);
        p.computerMagic(0, kPit);
        p.playTurn();
        QVERIFY(!p.humanHolds(0) && !p.humanHolds(1) && !p.humanHolds(2));
    }
};

QTEST_GUILESS_MAIN(ChallengerTest)
#include "test_challenger.moc"
