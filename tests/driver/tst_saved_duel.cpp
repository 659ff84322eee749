// SPDX-License-Identifier: GPL-3.0-or-later

// A closed game comes back: the main window closes in the middle of a duel, the game starts
// again, and the mat is the one it left (as it last waited for input), and plays on exactly as
// the duel would have without the close. A saved duel that cannot be used is reported once,
// kept aside, and the game starts fresh.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include "driver.h"
#include "duel/duel_fields.h"
#include "duel/duel_snapshot.h"
#include "duel/kept_values.h"
#include "duel/mat_fields.h"
#include "duel/statistics.h"
#include "duel_part.h"
#include "kept_duel_game.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

// The snapshot with one value changed, at a path such as "fields/MagicToTurn" or
// "controls/P1CmdDeal/caption"; an undefined value removes the last key.
QJsonValue withValue(const QJsonValue& in, QStringList path, const QJsonValue& value) {
    const QString key = path.takeFirst();
    if (in.isArray()) {
        QJsonArray array = in.toArray();
        array[key.toInt()] = path.isEmpty() ? value : withValue(array[key.toInt()], path, value);
        return array;
    }
    QJsonObject object = in.toObject();
    if (path.isEmpty() && value.isUndefined())
        object.remove(key);
    else
        object[key] = path.isEmpty() ? value : withValue(object[key], path, value);
    return object;
}

QByteArray edited(const QJsonObject& snapshot, const QString& path, const QJsonValue& value) {
    const QJsonValue changed = withValue(snapshot, path.split(u'/'), value);
    return QJsonDocument(changed.toObject()).toJson(QJsonDocument::Compact);
}

// Another value that the field takes: a number with its last bit turned (which keeps it within
// its bounds), a flag turned, a text or a name changed, each element of a list changed, the rows
// of a deck in reverse.
QJsonValue otherValue(const MatField& field, const GameMat& mat, const QJsonValue& value) {
    if (value.isBool())
        return !value.toBool();
    if (value.isNull())
        return 7;
    if (value.isDouble())
        return value.toInteger() ^ 1;
    if (value.isString()) {
        for (const QString& other :
             {value.toString() + u'x', QStringLiteral("challenging"), QStringLiteral("classic"),
              QStringLiteral("instant"), QStringLiteral("P1PicCard 1"), QStringLiteral("-300")}) {
            try {
                field.check(mat, other);
                if (other != value.toString())
                    return other;
            } catch (const KeptDuelRefusal&) {
            }
        }
    }
    const QJsonArray array = value.toArray();
    if (array.isEmpty())
        return QJsonArray{QStringLiteral("line")};
    QJsonArray other;
    for (const QJsonValue& element : array) {
        if (element.isArray())
            other.prepend(element);
        else
            other.append(otherValue(field, mat, element));
    }
    return other;
}

}  // namespace

class TestSavedDuel : public QObject {
    Q_OBJECT
private slots:
    void closedDuelComesBack_data();
    void closedDuelComesBack();
    void unusableSavedDuelIsKeptAside_data();
    void unusableSavedDuelIsKeptAside();
    void danglingLinkIsKeptAside();
    void everyFieldIsKept();
    void theDatabaseInUseStays();
    void unwritableSavedDuelIsReported();
    void nothingIsKeptBeforeTheDuelistIsNamed();
    void aGameTheCloseCutsShortCountsOnce();
};

void TestSavedDuel::closedDuelComesBack_data() {
    QTest::addColumn<QStringList>("before");  // the duel as it waits for input
    QTest::addColumn<QStringList>("cut");     // a step the close cuts short, or none
    QTest::newRow("human's turn") << kDealt << QStringList();
    // The drag's end changes no control, only the duel's own fields.
    QTest::newRow("after a drop on no slot")
        << (kDealt + QStringList{QStringLiteral("drag P1PicCard 2 P2OptAttack 1")})
        << QStringList();
    // The dropped magic card shows a moment before it lies face down: the drag is not over.
    QTest::newRow("while a dropped card turns")
        << kDealt.mid(0, kDealt.size() - 1)
        << QStringList{QStringLiteral("after 0.1 restart"), kDealt.last()};
    // Picked up by the keys, a card is a drag under way until it is put down.
    QTest::newRow("a card the keys carry")
        << kDealt
        << QStringList{QStringLiteral("key Tab"), QStringLiteral("key 3"),
                       QStringLiteral("key Enter"), QStringLiteral("restart")};
    // The mouse still carries the card as the window closes; what it does after comes to a mat
    // that never saw the drag, and the next close finds that mat at rest.
    QTest::newRow("a close during a drag, then another")
        << kDealt
        << QStringList{QStringLiteral("dragstart P1PicCard 2"),
                       QStringLiteral("after 0.6 restart"),
                       QStringLiteral("wait 1"),
                       QStringLiteral("drop P1PicCard 2 P1PicMonsterZone 1"),
                       QStringLiteral("dragend P1PicCard 2"),
                       QStringLiteral("restart")};
    QTest::newRow("during a battle")
        << (kDealt + QStringList{QStringLiteral("click P2OptAttack 0")})
        << QStringList{QStringLiteral("after 1 restart"), QStringLiteral("click P1CmdAttack 0")};
    QTest::newRow("computer's turn")
        << kAttacked
        << QStringList{QStringLiteral("after 0.3 restart"), QStringLiteral("click P1CmdDeal")};
    QTest::newRow("selection mode") << kCasketOpen << QStringList();
    QTest::newRow("game-end dialog") << kGameOver << QStringList();
}

// The duel that comes back is the one from before the cut step, and it plays on as the duel
// that was never closed.
void TestSavedDuel::closedDuelComesBack() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, cut);
    QTemporaryDir home;
    const QString saved = home.filePath(QStringLiteral("saved-duel.json"));
    Game closed(saved);
    Game kept{QString()};
    closed.play(before);
    kept.play(before);
    closed.play(cut.isEmpty() ? QStringList{QStringLiteral("restart")} : cut);
    QVERIFY(!QFileInfo::exists(saved));  // brought back, then removed
    compareDuels(closed.duel(), kept.duel());
    closed.play(kPlayOn);
    kept.play(kPlayOn);
    compareDuels(closed.duel(), kept.duel());
    QVERIFY2(!closed.printed().contains(QLatin1String("message:")), qPrintable(closed.printed()));
}

// Files that are damaged, edited by hand, from another version or far too large: none of them
// reaches the mat, each is reported once with what is wrong and kept aside.
void TestSavedDuel::unusableSavedDuelIsKeptAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QString damaged = QStringLiteral("it is damaged");
    const QString rows = QStringLiteral("its hands and slots do not match its decks");
    const QString numbers = QStringLiteral("its life points or scores are not whole numbers");
    const QString blocked = QStringLiteral("its mat is hidden or cannot be played");
    const QString large = QStringLiteral("it is far larger than any duel");
    QTest::newRow("corrupt") << QByteArray("{\"version\": 2, \"controls\": {\"Game")
                             << QStringLiteral("it is not a saved duel");
    QTest::newRow("older version") << QByteArray("{\"version\": 1, \"controls\": {}}")
                                   << QStringLiteral("it was saved by another version of the game");
    QTest::newRow("not a duel") << QByteArray("[1, 2, 3]")
                                << QStringLiteral("it is not a saved duel");

    Game game{QString()};
    game.play(kDealt);
    const QJsonObject kept = takeSnapshot(game.mat());
    const QJsonValue handRow = kept[QLatin1String("fields")][QLatin1String("P1HandRow")][2];
    const struct {
        const char* name;
        QString path;
        QJsonValue value;
        QString reason;
    } edits[] = {
        {"turned-over slot 30000", QStringLiteral("fields/MagicToTurn"), 30000, rows},
        {"turned-over slot 5", QStringLiteral("fields/MagicToTurn"), 5, rows},
        {"turned-over slot -3", QStringLiteral("fields/MagicToTurn"), -3, rows},
        {"active magic slot 30000", QStringLiteral("fields/ActiveMagicSlot"), 30000, rows},
        {"position cut to 16 bits", QStringLiteral("fields/P1DeckPos"), 65541, damaged},
        {"hand card beyond the deal", QStringLiteral("fields/P1HandRow/2"), 30, rows},
        {"one card in two hand slots", QStringLiteral("fields/P1HandRow/3"), handRow, rows},
        {"score x", QStringLiteral("controls/LabP2Score/caption"), QStringLiteral("x"), numbers},
        {"life lots", QStringLiteral("fields/P1Life"), QStringLiteral("lots"), damaged},
        {"life label not the life points", QStringLiteral("controls/P2LabLifePts/caption"),
         QStringLiteral("lots"), numbers},
        {"hidden mat", QStringLiteral("controls/Game_Mat/visible"), false, blocked},
        {"disabled mat", QStringLiteral("controls/Game_Mat/enabled"), false, blocked},
        {"hidden deal button", QStringLiteral("controls/P1CmdDeal/visible"), false, blocked},
        {"turn button Nobody", QStringLiteral("controls/P1CmdDeal/caption"),
         QStringLiteral("Nobody"), blocked},
        {"card not in the collection", QStringLiteral("controls/P1PicCard 2/picture"),
         QStringLiteral("card:Nonesuch"),
         QStringLiteral("it shows a card the card collection does not hold")},
        {"deck of other cards", QStringLiteral("fields/P1Deck/0/0"),
         QJsonArray{QMetaType::QString, QStringLiteral("Nonesuch")},
         QStringLiteral("its cards are not those of the card collection in use")},
        {"unknown opponent", QStringLiteral("fields/OpponentInPlay"), QStringLiteral("Nobody"),
         QStringLiteral("it names an opponent this game does not know")},
        {"deck size 100000", QStringLiteral("fields/DeckSize"), 100000, damaged},
        {"no revealed rows", QStringLiteral("fields/P1RevealedRow"), QJsonValue::Undefined,
         damaged},
        {"no set-up panel", QStringLiteral("controls/FraDuelistName"), QJsonValue::Undefined,
         damaged},
        {"a log of 10001 lines", QStringLiteral("controls/LstBattleLog/items"),
         QJsonArray::fromStringList(QStringList(10001, QStringLiteral("Bait 1200"))), large},
        {"a battle text of 5000 letters", QStringLiteral("fields/P1BattleText"),
         QString(5000, u'x'), large},
    };
    for (const auto& edit : edits)
        QTest::newRow(edit.name) << edited(kept, edit.path, edit.value) << edit.reason;
    QTest::newRow("16 MB") << QJsonDocument(kept).toJson() + QByteArray(16 << 20, ' ') << large;
}

void TestSavedDuel::unusableSavedDuelIsKeptAside() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir home;
    const QString saved = home.filePath(QStringLiteral("saved-duel.json"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    Game game(saved);
    Game fresh{QString()};
    game.play({QStringLiteral("wait 3")});
    fresh.play({QStringLiteral("wait 3")});
    QCOMPARE(game.printed().count(QLatin1String("message: The duel saved")), 1);
    QVERIFY2(game.printed().contains(QStringLiteral("cannot be brought back: %1.").arg(reason)),
             qPrintable(game.printed()));
    QVERIFY(!QFileInfo::exists(saved));
    QFile aside(home.filePath(QStringLiteral("saved-duel.corrupt.json")));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
    compareDuels(game.duel(), fresh.duel());
}

// A link to nowhere in the file's place is no duel either.
void TestSavedDuel::danglingLinkIsKeptAside() {
    QTemporaryDir home;
    const QString saved = home.filePath(QStringLiteral("saved-duel.json"));
    QVERIFY(QFile::link(home.filePath(QStringLiteral("gone.json")), saved));
    Game game(saved);
    game.play({QStringLiteral("wait 3")});
    QVERIFY2(game.printed().contains(QLatin1String("cannot be brought back: it is not a file.")),
             qPrintable(game.printed()));
    QVERIFY(QFileInfo(home.filePath(QStringLiteral("saved-duel.corrupt.json"))).isSymLink());
}

// Each field of the duel, changed, is written by the snapshot, reads back onto the mat, and
// shows in the state dump and the driver's `get`.
void TestSavedDuel::everyFieldIsKept() {
    Game game{QString()};
    game.play(kDealt);
    GameMat& mat = game.mat();
    int changed = 0;
    for (const MatField& field : allMatFields()) {
        if (!field.isKept())
            continue;
        const QString& name = field.about.name;
        const QJsonValue before = field.save(mat);
        const QJsonValue dumped = matState(mat)[QLatin1String("fields")][name];
        const QJsonValue other = otherValue(field, mat, before);
        QVERIFY2(other != before, qPrintable(name));
        field.check(mat, other);
        field.load(mat, other);
        QVERIFY2(field.save(mat) == other, qPrintable(name));
        QVERIFY2(takeSnapshot(mat)[QLatin1String("fields")][name] == other, qPrintable(name));
        if (field.about.indexes == 2)
            QVERIFY(readField(mat, name, {0, 0}) != mat.cardText(mat.P1Deck, 1, 0));
        else if (field.dumped)
            QVERIFY2(matState(mat)[QLatin1String("fields")][name] != dumped, qPrintable(name));
        else
            QVERIFY2(readField(mat, name, {}) == other.toString(), qPrintable(name));
        ++changed;
    }
    QCOMPARE(takeSnapshot(mat)[QLatin1String("fields")].toObject().size(), changed);
}

// A duel comes back on the player's card database, whatever database its file names: the
// database setting written at the next close stays the player's own.
void TestSavedDuel::theDatabaseInUseStays() {
    Game closed{QString()};
    closed.play(kDealt);
    const QJsonObject kept = takeSnapshot(closed.mat());
    QTemporaryDir home;
    const QString saved = home.filePath(QStringLiteral("saved-duel.json"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(edited(kept, QStringLiteral("fields/DbPath"), QStringLiteral("/elsewhere.zdb")));
    file.close();
    Game game(saved);
    game.play({QStringLiteral("wait 3")});
    QVERIFY(!QFileInfo::exists(saved));
    QCOMPARE(game.mat().DbPath, closed.mat().DbPath);
    QVERIFY(game.mat().P1PicCard[2]->picture() == closed.mat().P1PicCard[2]->picture());
}

// A duel that cannot be written (a folder stands where its file goes) is reported; the game
// goes on and the next start is a fresh one.
void TestSavedDuel::unwritableSavedDuelIsReported() {
    QTemporaryDir home;
    const QString saved = home.filePath(QStringLiteral("saved-duel.json"));
    QVERIFY(QDir().mkpath(saved));
    Game game(saved);
    game.play(kDealt + QStringList{QStringLiteral("restart")});
    QVERIFY(game.printed().contains(QLatin1String("message: The duel could not be saved")));
    QCOMPARE(
        game.duel()[QLatin1String("controls")][QLatin1String("P1CmdDeal")][QLatin1String("caption")]
            .toString(),
        QStringLiteral("Deal!"));
}

void TestSavedDuel::nothingIsKeptBeforeTheDuelistIsNamed() {
    QTemporaryDir home;
    const QString saved = home.filePath(QStringLiteral("saved-duel.json"));
    Game game(saved);
    game.play({QStringLiteral("wait 3"), QStringLiteral("type TxtDuelistName Early")});
    game.play({QStringLiteral("restart")});
    QVERIFY(!QFileInfo::exists(saved));
    QCOMPARE(game.duel()[QLatin1String("controls")][QLatin1String("TxtDuelistName")]
                        [QLatin1String("text")]
                            .toString(),
             QStringLiteral("Human"));
}

// The close comes during the battle that ends the game. The closed mat's battle runs out and
// ends the game unseen; the duel kept from before the battle plays it again: one game counts.
void TestSavedDuel::aGameTheCloseCutsShortCountsOnce() {
    QTemporaryDir home;
    Game game(home.filePath(QStringLiteral("saved-duel.json")));
    QStringList counted;
    game.driver().onStart = [&] {
        game.mat().recordGame = [&](const DuelistKey& duelist, bool won, qint64) {
            counted.append(duelist.duelist +
                           (won ? QStringLiteral(" won") : QStringLiteral(" lost")));
            return QString();
        };
    };
    game.play(kGameOver.mid(0, kGameOver.size() - 1));
    game.play({QStringLiteral("after 1 restart"), kGameOver.last()});
    QCOMPARE(game.driver().restarts(), 1);
    QVERIFY(!game.mat().frmGameEnd.window->isVisible());
    game.play({kGameOver.last()});
    QVERIFY(game.mat().frmGameEnd.window->isVisible());
    QCOMPARE(counted, QStringList{QStringLiteral("Keeper won")});
}

QTEST_GUILESS_MAIN(TestSavedDuel)
#include "tst_saved_duel.moc"
