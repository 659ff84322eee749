// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/snapshot_check.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "duel/opponent.h"
#include "duel/turn_cycle.h"
#include "engine/battle_speed.h"

namespace zarnok {

namespace {

// Thrown by the first check that fails; caught once, in snapshotProblem.
struct Refusal {
    QString why;
};

const QString kDamaged = QStringLiteral("it is damaged");
const QString kTooLarge = tooLargeForAKeptDuel();

[[noreturn]] void refuse(const QString& why) {
    throw Refusal{why};
}

void require(bool sound, const QString& why) {
    if (!sound)
        refuse(why);
}

// --- values of the file ------------------------------------------------------------------------

qint64 whole(const QJsonValue& value, qint64 low, qint64 high, const QString& why = kDamaged) {
    const double number = value.toDouble(-1e300);
    require(value.isDouble() && number == static_cast<double>(static_cast<qint64>(number)) &&
                number >= static_cast<double>(low) && number <= static_cast<double>(high),
            why);
    return static_cast<qint64>(number);
}

qint64 small(const QJsonValue& value) {
    return whole(value, -32768, 32767);
}

bool flag(const QJsonValue& value) {
    require(value.isBool(), kDamaged);
    return value.toBool();
}

QString text(const QJsonValue& value) {
    require(value.isString(), kDamaged);
    require(value.toString().size() <= kMaxKeptText, kTooLarge);
    return value.toString();
}

QJsonArray list(const QJsonValue& value, qsizetype size) {
    require(value.isArray() && value.toArray().size() == size, kDamaged);
    return value.toArray();
}

QStringList texts(const QJsonValue& value) {
    require(value.isArray(), kDamaged);
    require(value.toArray().size() <= kMaxKeptLines, kTooLarge);
    QStringList lines;
    for (const QJsonValue& line : value.toArray())
        lines << text(line);
    return lines;
}

// --- the cards ---------------------------------------------------------------------------------

QStringList names(const Deck& deck) {
    QStringList result;
    for (const CardRow& row : deck)
        result << row[column::kName].toString();
    std::sort(result.begin(), result.end());
    return result;
}

// Both decks hold the cards of the collection in use, each card once, each in its own order.
void checkDecks(const GameMat& mat, const Deck& p1, const Deck& p2) {
    const QString other = QStringLiteral("its cards are not those of the card collection in use");
    const QStringList collection = names(mat.P1Deck);
    require(names(p1) == collection && names(p2) == collection, other);
}

const QString kRowsWrong = QStringLiteral("its hands and slots do not match its decks");

// A row a kept duel may name: one of the deck's, or the empty row after its last card.
qint64 row(const QJsonValue& value, qint64 deckSize) {
    return whole(value, 0, deckSize, kRowsWrong);
}

// --- the controls ------------------------------------------------------------------------------

const QStringList kBoolProperties = {QStringLiteral("enabled"),  QStringLiteral("visible"),
                                     QStringLiteral("selected"), QStringLiteral("checked"),
                                     QStringLiteral("drop"),     QStringLiteral("drag"),
                                     QStringLiteral("pointer"),  QStringLiteral("playing")};

void checkPicture(const QString& described, const QSet<QString>& collection) {
    static const QSet<QString> kinds = {QStringLiteral("none"), QStringLiteral("empty-monster"),
                                        QStringLiteral("empty-magic"), QStringLiteral("back-p1"),
                                        QStringLiteral("back-p2")};
    if (kinds.contains(described))
        return;
    require(described.startsWith(QLatin1String("card:")), kDamaged);
    require(collection.contains(described.mid(5)),
            QStringLiteral("it shows a card the card collection does not hold"));
}

void checkControl(const Control& control, const QJsonValue& value,
                  const QSet<QString>& collection) {
    require(value.isObject(), kDamaged);
    const QJsonObject json = value.toObject();
    checkPicture(text(json[QLatin1String("picture")]), collection);
    for (const char* property : {"tooltip", "caption", "text", "file"})
        text(json[QLatin1String(property)]);
    for (const QString& property : kBoolProperties)
        flag(json[property]);
    for (const QJsonValue& edge : list(json[QLatin1String("geometry")], 4))
        whole(edge, -1000000, 1000000);
    whole(json[QLatin1String("fill")], -0x7fffffff, 0x7fffffff);
    const QStringList items = texts(json[QLatin1String("items")]);
    whole(json[QLatin1String("listIndex")], -1, items.size() - 1);
    if (control.kind() == Control::Kind::Timer)
        whole(json[QLatin1String("interval")], 0, 3600000);
}

QJsonObject control(const QJsonObject& controls, const Control* c) {
    return controls[c->fullName()].toObject();
}

bool shown(const QJsonObject& controls, const Control* c) {
    return control(controls, c)[QLatin1String("visible")].toBool();
}

QString caption(const QJsonObject& controls, const Control* c) {
    return control(controls, c)[QLatin1String("caption")].toString();
}

// The mat is on screen; only the game's end blocks it, only a selection hides the deal button.
void checkMat(const GameMat& mat, const QJsonObject& controls) {
    const QString blocked = QStringLiteral("its mat is hidden or cannot be played");
    const bool gameOver = shown(controls, mat.frmGameEnd.window);
    require(shown(controls, mat.Game_Mat), blocked);
    require(control(controls, mat.Game_Mat)[QLatin1String("enabled")].toBool() || gameOver,
            blocked);
    require(!control(controls, mat.PicEnterName)[QLatin1String("enabled")].toBool(), blocked);
    const bool selecting =
        shown(controls, mat.PicMerryCasket) || shown(controls, mat.PicTwinFangAtk);
    require(shown(controls, mat.P1CmdDeal) || selecting, blocked);
    const QString turnCaption = caption(controls, mat.P1CmdDeal);
    require(turnCaption == turn::kDeal || turnCaption == turn::kYourTurn ||
                turnCaption == turn::kEndTurn,
            blocked);

    static const QRegularExpression kNumber(QStringLiteral("^-?[0-9]{1,12}$"));
    const QString unreadable = QStringLiteral("its life points or scores are not whole numbers");
    for (const Control* points : {mat.P1LabLifePts, mat.P2LabLifePts}) {
        const QString value = caption(controls, points);
        require(kNumber.match(value).hasMatch(), unreadable);
        require(value.toLongLong() > 0 || gameOver,
                QStringLiteral("a duelist has no life points left, yet the game goes on"));
    }
    for (const Control* score : {mat.LabP1Score, mat.LabP2Score}) {
        const QString value = caption(controls, score);
        require(kNumber.match(value).hasMatch() && !value.startsWith(u'-'), unreadable);
    }
}

// Each card in a row of slots was dealt, and shows once; a face shows the card of its row.
void checkShownRows(const QJsonObject& controls, const Row5& zones, const Deck& deck,
                    const QJsonArray& rows, qint64 dealt) {
    QSet<qint64> held;
    for (int i = 0; i < 5; ++i) {
        const QString picture = control(controls, zones[i])[QLatin1String("picture")].toString();
        if (picture == QLatin1String("none") || picture.startsWith(QLatin1String("empty-")))
            continue;
        const qint64 at = rows[i].toInteger();
        require(at < dealt && !held.contains(at), kRowsWrong);
        held.insert(at);
        if (picture.startsWith(QLatin1String("card:")))
            require(picture.mid(5) == deck[at][column::kName].toString(), kRowsWrong);
    }
}

// --- the duel's fields -------------------------------------------------------------------------

void checkRows(const QJsonValue& value, qsizetype size, qint64 deckSize) {
    for (const QJsonValue& at : list(value, size))
        row(at, deckSize);
}

void checkAttacks(const QJsonValue& value) {
    for (const QJsonValue& attack : list(value, 5)) {
        if (!attack.isNull())
            whole(attack, 0, 32767);
    }
}

void checkOpponent(const QJsonValue& value) {
    require(opponentFromName(text(value)).has_value(),
            QStringLiteral("it names an opponent this game does not know"));
}

void checkBattle(const QJsonValue& value) {
    require(value.isObject(), kDamaged);
    const QJsonObject battle = value.toObject();
    for (const char* name : {"loaded", "modal", "closing"})
        flag(battle[QLatin1String(name)]);
    for (const char* name : {"FlameStep", "PointsTick", "PointsStep"})
        small(battle[QLatin1String(name)]);
    whole(battle[QLatin1String("SequenceStarts")], 0, 0xffffffffLL);
    require(speedFromName(text(battle[QLatin1String("speed")])).has_value(), kDamaged);
}

void checkFields(const GameMat& mat, const QJsonObject& f, const Deck& p1, const Deck& p2,
                 const QJsonObject& controls) {
    const qint64 deckSize = whole(f[QLatin1String("DeckSize")], 0, 32767);
    require(static_cast<qint64>(p1.size()) == (deckSize ? deckSize + 1 : 0),
            QStringLiteral("its decks are not of the size it gives"));
    const QJsonArray positions = list(f[QLatin1String("DeckPos")], 2);
    const qint64 p1Dealt = whole(positions[0], 0, deckSize, kRowsWrong);
    const qint64 p2Dealt = whole(positions[1], 0, deckSize, kRowsWrong);
    for (const char* name : {"P1HandRow", "P2HandRow", "P1MagicRow", "P2MagicRow"})
        checkRows(f[QLatin1String(name)], 5, deckSize);
    for (const char* name : {"P1MonsterRow", "P2MonsterRow"})
        checkRows(f[QLatin1String(name)], 10, deckSize);
    checkAttacks(f[QLatin1String("P1MonsterAtk")]);
    checkAttacks(f[QLatin1String("P2MonsterAtk")]);
    for (const QJsonValue& shared : list(f[QLatin1String("AiShared")], 3))
        small(shared);
    const QJsonArray smalls = list(f[QLatin1String("small")], 4);
    small(smalls[0]);                            // AiStrongLimit
    whole(smalls[1], -1, deckSize, kRowsWrong);  // DragRow
    whole(smalls[2], -1, 4, kRowsWrong);         // MagicToTurn
    whole(smalls[3], 0, 4, kRowsWrong);          // ActiveMagicSlot
    for (const QJsonValue& on : list(f[QLatin1String("flags")], 3))
        flag(on);
    for (const QJsonValue& battleText : list(f[QLatin1String("BattleText")], 2))
        text(battleText);
    const QString hovered = text(f[QLatin1String("HoveredZone")]);
    require(hovered.isEmpty() || controls.contains(hovered), kDamaged);
    for (const QJsonValue& opponent : list(f[QLatin1String("Opponent")], 2))
        checkOpponent(opponent);
    flag(f[QLatin1String("GameBegun")]);
    for (const QJsonValue& revealed : list(f[QLatin1String("P1RevealedRow")], 5))
        whole(revealed, -1, deckSize, kRowsWrong);
    texts(f[QLatin1String("ComputerTurnEnd")]);
    checkBattle(f[QLatin1String("frmBattle")]);

    const auto rowsOf = [&f](const char* name) { return f[QLatin1String(name)].toArray(); };
    checkShownRows(controls, mat.P1PicCard, p1, rowsOf("P1HandRow"), p1Dealt);
    checkShownRows(controls, mat.P2PicCard, p2, rowsOf("P2HandRow"), p2Dealt);
    checkShownRows(controls, mat.P1PicMonsterZone, p1, rowsOf("P1MonsterRow"), p1Dealt);
    checkShownRows(controls, mat.P2PicMonsterZone, p2, rowsOf("P2MonsterRow"), p2Dealt);
}

}  // namespace

QString tooLargeForAKeptDuel() {
    return QStringLiteral("it is far larger than any duel");
}

std::optional<QString> snapshotProblem(const GameMat& mat, const QJsonObject& snapshot,
                                       const Deck& p1, const Deck& p2) {
    try {
        checkDecks(mat, p1, p2);
        const QStringList collection = names(mat.P1Deck);
        const QSet<QString> cards(collection.begin(), collection.end());
        require(snapshot[QLatin1String("controls")].isObject(), kDamaged);
        const QJsonObject controls = snapshot[QLatin1String("controls")].toObject();
        for (const auto& c : mat.controls())
            checkControl(*c, controls[c->fullName()], cards);
        checkMat(mat, controls);
        require(snapshot[QLatin1String("fields")].isObject(), kDamaged);
        checkFields(mat, snapshot[QLatin1String("fields")].toObject(), p1, p2, controls);
    } catch (const Refusal& refusal) {
        return refusal.why;
    }
    return std::nullopt;
}

}  // namespace zarnok
