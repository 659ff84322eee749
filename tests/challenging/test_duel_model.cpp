// SPDX-License-Identifier: GPL-3.0-or-later

// The Challenging opponent looks ahead on a small model of the battle rule. On thousands of
// random battles (values with ties, either side face down, either side attacking) the model
// destroys the same monsters and takes the same life points as the game itself.
#include <QLoggingCategory>
#include <QTest>
#include <random>

#include "challenging/duel_model.h"
#include "combat/battle.h"
#include "mat_fixture.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

constexpr int kBattles = 2000;
constexpr int kCards = 64;

struct Battlefield : MatFixture {
    explicit Battlefield(std::mt19937& random) {
        Deck deck;
        // Values in steps of 250 up to 3000, so that ties are frequent.
        std::uniform_int_distribution<int> value(0, 12);
        for (int i = 0; i < kCards; ++i) {
            deck.push_back(
                card(QStringLiteral("Card %1").arg(i), 250 * value(random), 250 * value(random)));
        }
        setDecks(deck);
        duel();
        mat.frmBattle.speed = BattleSpeed::Instant;
    }

    // Slot 0 of each side holds the given card; both sides start with the given life.
    void set(int humanRow, bool humanDown, int computerRow, bool computerDown, qint64 life) {
        mat.P1PicMonsterZone[0]->setPicture(
            humanDown ? mat.P1PicDeckZone->picture()
                      : Picture::face(mat.cardText(mat.P1Deck, humanRow, column::kName), "face"));
        mat.P1MonsterRow[0] = static_cast<qint16>(humanRow);
        mat.P2MonsterRow[0] = static_cast<qint16>(computerRow);
        mat.P2PicMonsterZone[0]->setPicture(
            computerDown
                ? mat.P2PicDeckZone->picture()
                : Picture::face(mat.cardText(mat.P2Deck, computerRow, column::kName), "face"));
        mat.P2OptAttack[0]->setEnabled(true);
        mat.P2OptAttack[0]->show();
        mat.P1Life.set(life);
        mat.P2Life.set(life);
    }

    model::Fighter fighter(const Deck& deck, int row, bool faceDown) const {
        model::Fighter f;
        f.present = true;
        f.faceDown = faceDown;
        f.attack = *mat.cardNumber(deck, row, column::kAttack);
        f.defense = *mat.cardNumber(deck, row, column::kDefense);
        return f;
    }
};

}  // namespace

class DuelModelTest : public QObject {
    Q_OBJECT

private slots:
    // Every battle reads a picture from a card database that is not there.
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("zarnok.carddb.decks.warning=false"));
    }

    void modelFightsAsTheGame() {
        std::mt19937 random(2027);
        Battlefield field(random);
        GameMat& mat = field.mat;
        std::uniform_int_distribution<int> row(0, kCards - 1);
        std::bernoulli_distribution coin;
        for (int n = 0; n < kBattles; ++n) {
            const int humanRow = row(random), computerRow = row(random);
            const bool humanDown = coin(random), computerDown = coin(random);
            const bool computerAttacks = coin(random);
            field.set(humanRow, humanDown, computerRow, computerDown, 8000);

            model::Board board;
            board.mine[0] = field.fighter(mat.P2Deck, computerRow, computerDown);
            board.theirs[0] = field.fighter(mat.P1Deck, humanRow, humanDown);
            board.myLife = board.theirLife = 8000;
            QVERIFY(model::fight(
                board, computerAttacks ? model::Side::Computer : model::Side::Human, 0, 0));

            mat.P2OptAttack[0]->setSelected(true);
            field.time.runEvent([&mat] { P1CmdAttack_Click(mat, 0); });
            const QString battle = QStringLiteral("battle %1: human %2 %3, computer %4 %5")
                                       .arg(n)
                                       .arg(humanRow)
                                       .arg(humanDown)
                                       .arg(computerRow)
                                       .arg(computerDown);
            QVERIFY2(GameMat::isEmptySlot(mat.P1PicMonsterZone[0]) == !board.theirs[0].present,
                     qPrintable(battle));
            QVERIFY2(GameMat::isEmptySlot(mat.P2PicMonsterZone[0]) == !board.mine[0].present,
                     qPrintable(battle));
            QVERIFY2(GameMat::number(mat.P1LabLifePts) == board.theirLife, qPrintable(battle));
            QVERIFY2(GameMat::number(mat.P2LabLifePts) == board.myLife, qPrintable(battle));
        }
    }
};

QTEST_GUILESS_MAIN(DuelModelTest)
#include "test_duel_model.moc"
