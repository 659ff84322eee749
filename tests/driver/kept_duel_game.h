// SPDX-License-Identifier: GPL-3.0-or-later

// A game on the driver that keeps its duel across restarts, the duels it plays and how two of
// them compare: shared by the tests of the kept duel.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <QtTest>

#include "driver.h"
#include "duel/mat_fields.h"
#include "duel_part.h"

namespace zarnok::test {

// The fixture folder comes from the build's ZARNOK_FIXTURES macro; each Game loads its
// magic_cards.zdb from it.
const QString kFixtures = QStringLiteral(ZARNOK_FIXTURES);

// The duel's part of the mat, with both decks in their order and the draws to come.
inline QJsonObject duelOf(GameMat& mat) {
    // Only the duel's part of the dump is kept, so the comparison ignores the rest of the mat.
    QJsonObject state = test::duelPart(matState(mat));
    QJsonArray decks;
    // Both decks go into one flat array of names, P1's rows first and then P2's, each in row
    // order; a reordered deck or a card moved between decks changes it.
    for (const Deck* deck : {&mat.P1Deck, &mat.P2Deck}) {
        for (int row = 0; row < static_cast<int>(deck->size()); ++row)
            decks.append(mat.cardText(*deck, row, column::kName));
    }
    state.insert(QLatin1String("decks"), decks);
    // With the random state included, two duels compare equal only if their coming draws are the
    // same too.
    state.insert(QLatin1String("random"), mat.random.state());
    state.insert(QLatin1String("enabled"), mat.Game_Mat->isEnabled());
    return state;
}

// Names the first difference, should there be one.
inline void compareDuels(const QJsonObject& got, const QJsonObject& want) {
    // Only the parts of want are walked, so a part that only got holds is never compared.
    for (const QString& part : want.keys()) {
        const QJsonValue w = want.value(part), g = got.value(part);
        if (w.isObject()) {
            // For object parts, each key is checked first so that a failure names the part and the
            // key and prints both values; a value that is not an object prints as an empty object.
            for (const QString& key : w.toObject().keys()) {
                QVERIFY2(w[key] == g[key],
                         qPrintable(QStringLiteral("%1 %2: %3 instead of %4")
                                        .arg(part, key, QJsonDocument(g[key].toObject()).toJson(),
                                             QJsonDocument(w[key].toObject()).toJson())));
            }
        }
        // The whole part is checked last, which catches keys only got holds and parts that are not
        // objects; QVERIFY2 returns on failure, so only the first difference is reported.
        QVERIFY2(w == g, qPrintable(part));
    }
}

// Each later script extends the one before it, so playing one replays every earlier step on a
// fresh game.
const QStringList kDealt = {
    QStringLiteral("wait 3"),
    QStringLiteral("type TxtDuelistName Keeper"),
    QStringLiteral("click Command1"),
    QStringLiteral("stack P1 Titan; The_Merry_Casket; Mote 1; Mote 2; Mote 3; Mote 4; Mote 10"),
    QStringLiteral("stack P2 Bait; Wall; Mote 5; Mote 6; Mote 7; Mote 8; Mote 9"),
    QStringLiteral("click P1CmdDeal"),
    QStringLiteral("drag P1PicCard 0 P1PicMonsterZone 0"),
    QStringLiteral("drag P1PicCard 1 P1PicMagicZone 0")};
const QStringList kAttacked = kDealt + QStringList{QStringLiteral("click P2OptAttack 0"),
                                                   QStringLiteral("click P1CmdAttack 0")};
const QStringList kCasketOpen = kAttacked + QStringList{QStringLiteral("click P1CmdDeal"),
                                                        QStringLiteral("rclick P1PicMagicZone 0 0"),
                                                        QStringLiteral("click P1CmdInitiate 0")};
const QStringList kGameOver = kCasketOpen + QStringList{QStringLiteral("click P2OptAttack 0"),
                                                        QStringLiteral("click P1CmdAttack 0")};
const QStringList kPlayOn = {QStringLiteral("drag P1PicCard 2 P1PicGraveyard"),
                             QStringLiteral("click CmdCasketDone"),
                             QStringLiteral("click frmGameEnd.CmdContinue"),
                             QStringLiteral("click P2OptAttack 0"),
                             QStringLiteral("click P1CmdAttack 0"),
                             QStringLiteral("click P1CmdDeal"),
                             QStringLiteral("wait 5"),
                             QStringLiteral("click P1CmdDeal"),
                             QStringLiteral("wait 5")};

class Game {
public:
    // The driver gets the app folder, the fixture card database and savedDuel, and it writes its
    // output into printed_.
    explicit Game(const QString& savedDuel)
        : out_(&printed_),
          driver_({QStringLiteral(ZARNOK_APPDIR) + u'/', kFixtures + "/magic_cards.zdb", 3u, false,
                   savedDuel},
                  out_) {}
    void play(const QStringList& lines) {
        // The numbers keep counting across calls, so each line's number is its place in everything
        // the game has played.
        for (const QString& line : lines)
            driver_.execute(line, ++number_);
    }
    QJsonObject duel() { return duelOf(driver_.mat()); }
    GameMat& mat() { return driver_.mat(); }
    Driver& driver() { return driver_; }
    const QString& printed() const { return printed_; }

private:
    // Order matters: members are built in declaration order, and out_ writes into printed_ while
    // driver_ takes out_ when it is constructed.
    QString printed_;
    QTextStream out_;
    Driver driver_;
    int number_ = 0;
};

}  // namespace zarnok::test
