// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/duel_snapshot.h"

#include <QHash>
#include <QJsonArray>
#include <QMetaType>
#include <utility>

#include "carddb/deck_loader.h"
#include "duel/game_mat.h"
#include "duel/snapshot_check.h"
#include "engine/random.h"
#include "engine/timer.h"

namespace zarnok {

namespace {

// --- controls ----------------------------------------------------------------------------------

QJsonObject controlJson(const Control& c) {
    QJsonObject json{
        {QStringLiteral("picture"), c.picture().describe()},
        {QStringLiteral("tooltip"), c.tooltip()},
        {QStringLiteral("caption"), c.caption()},
        {QStringLiteral("text"), c.text()},
        {QStringLiteral("enabled"), c.isEnabled()},
        {QStringLiteral("visible"), c.isVisible()},
        {QStringLiteral("selected"), c.isSelected()},
        {QStringLiteral("checked"), c.isChecked()},
        {QStringLiteral("drop"), c.drop() == DropMode::Auto},
        {QStringLiteral("drag"), c.drag() == DragMode::Auto},
        {QStringLiteral("pointer"), c.pointer() == Pointer::Drag},
        {QStringLiteral("geometry"), QJsonArray{c.left(), c.top(), c.width(), c.height()}},
        {QStringLiteral("fill"), c.fill()},
        {QStringLiteral("items"), QJsonArray::fromStringList(c.items())},
        {QStringLiteral("listIndex"), c.listIndex()},
        {QStringLiteral("file"), c.file()},
        {QStringLiteral("playing"), c.isPlaying()}};
    if (c.kind() == Control::Kind::Timer)
        json.insert(QStringLiteral("interval"), static_cast<const Timer&>(c).interval());
    return json;
}

// Card faces come from the card database by name, each name once.
class Pictures {
public:
    explicit Pictures(GameMat& mat) : mat_(mat) {}
    Picture from(const QString& described) {
        static const QHash<QString, Picture> kinds = {
            {QStringLiteral("empty-monster"), Picture::emptyMonster()},
            {QStringLiteral("empty-magic"), Picture::emptyMagic()},
            {QStringLiteral("back-p1"), Picture::backP1()},
            {QStringLiteral("back-p2"), Picture::backP2()}};
        if (!described.startsWith(QLatin1String("card:")))
            return kinds.value(described, Picture::none());
        const QString name = described.mid(5);
        if (!faces_.contains(name)) {
            ShowCardPicture(mat_, name);
            faces_.insert(name, mat_.DBPicture->picture());
        }
        return faces_.value(name);
    }

private:
    GameMat& mat_;
    QHash<QString, Picture> faces_;
};

// The properties as they were, without the reactions to a new picture: the mat already holds
// what those reactions did.
void restoreControl(Control& c, const QJsonObject& json, const Picture& picture) {
    auto reaction = std::exchange(c.onPictureChange, nullptr);
    c.setPicture(picture);
    c.onPictureChange = std::move(reaction);
    c.setTooltip(json[QLatin1String("tooltip")].toString());
    if (c.kind() != Control::Kind::Window)  // a window's title is the window's own
        c.setCaption(json[QLatin1String("caption")].toString());
    c.setText(json[QLatin1String("text")].toString());
    c.setEnabled(json[QLatin1String("enabled")].toBool());
    c.setVisible(json[QLatin1String("visible")].toBool());
    c.setSelected(json[QLatin1String("selected")].toBool());
    c.setChecked(json[QLatin1String("checked")].toBool());
    c.setDrop(json[QLatin1String("drop")].toBool() ? DropMode::Auto : DropMode::None);
    c.setDrag(json[QLatin1String("drag")].toBool() ? DragMode::Auto : DragMode::Off);
    c.setPointer(json[QLatin1String("pointer")].toBool() ? Pointer::Drag : Pointer::Default);
    const QJsonArray box = json[QLatin1String("geometry")].toArray();
    c.setGeometry(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    c.setFill(json[QLatin1String("fill")].toInt());
    c.clearItems();
    for (const QJsonValue& line : json[QLatin1String("items")].toArray())
        c.addItem(line.toString());
    c.setListIndex(json[QLatin1String("listIndex")].toInt());
    c.setFile(json[QLatin1String("file")].toString());
    c.setPlaying(json[QLatin1String("playing")].toBool());
}

// The duel's timers run on; the music and the title's scrolling follow the window of this run.
void restoreTimer(Control& c, const QJsonObject& json) {
    auto& timer = static_cast<Timer&>(c);
    if (!timer.isBackground())
        timer.setInterval(json[QLatin1String("interval")].toInt());
}

// --- fields ------------------------------------------------------------------------------------

template <typename Array>
QJsonArray numbers(const Array& values) {
    QJsonArray json;
    for (const auto& value : values) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::optional<qint64>>)
            json.append(value ? QJsonValue(static_cast<double>(*value)) : QJsonValue());
        else
            json.append(value);
    }
    return json;
}

template <typename Array>
void readNumbers(const QJsonValue& json, Array& values) {
    const QJsonArray array = json.toArray();
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        using Value = std::decay_t<decltype(values[i])>;
        if constexpr (std::is_same_v<Value, std::optional<qint64>>) {
            values[i] =
                array[i].isDouble() ? std::optional<qint64>(array[i].toInteger()) : std::nullopt;
        } else {
            values[i] = static_cast<Value>(array[i].toInt());
        }
    }
}

// A card value keeps its type: [type] for a missing value, [type, text] for one.
QJsonArray deckJson(const Deck& deck) {
    QJsonArray rows;
    for (const CardRow& row : deck) {
        QJsonArray cells;
        for (const QVariant& cell : row) {
            QJsonArray typed{cell.typeId()};
            if (!cell.isNull())
                typed.append(cell.toString());
            cells.append(typed);
        }
        rows.append(cells);
    }
    return rows;
}

std::optional<Deck> deckFrom(const QJsonValue& json) {
    Deck deck;
    for (const QJsonValue& rowJson : json.toArray()) {
        const QJsonArray cells = rowJson.toArray();
        if (cells.size() != static_cast<int>(CardRow().size()))
            return std::nullopt;
        CardRow row;
        for (int col = 0; col < cells.size(); ++col) {
            const QJsonArray typed = cells[col].toArray();
            const QMetaType type(typed[0].toInt());
            if (typed.size() < 2) {
                row[col] = type.isValid() ? QVariant(type) : QVariant();
                continue;
            }
            row[col] = typed[1].toString();
            if (!row[col].convert(type))
                return std::nullopt;
        }
        deck.push_back(row);
    }
    return deck;
}

QJsonObject battleJson(const BattleForm& b) {
    return {{QStringLiteral("loaded"), b.loaded},
            {QStringLiteral("modal"), b.modal},
            {QStringLiteral("FlameStep"), b.FlameStep},
            {QStringLiteral("PointsTick"), b.PointsTick},
            {QStringLiteral("PointsStep"), b.PointsStep},
            {QStringLiteral("SequenceStarts"), static_cast<double>(b.SequenceStarts)},
            {QStringLiteral("closing"), b.closing},
            {QStringLiteral("speed"), speedName(b.speed)}};
}

void restoreBattle(BattleForm& b, const QJsonObject& json) {
    b.loaded = json[QLatin1String("loaded")].toBool();
    b.modal = json[QLatin1String("modal")].toBool();
    b.FlameStep = static_cast<qint16>(json[QLatin1String("FlameStep")].toInt());
    b.PointsTick = static_cast<qint16>(json[QLatin1String("PointsTick")].toInt());
    b.PointsStep = static_cast<qint16>(json[QLatin1String("PointsStep")].toInt());
    b.SequenceStarts = static_cast<quint32>(json[QLatin1String("SequenceStarts")].toInteger());
    b.closing = json[QLatin1String("closing")].toBool();
    b.speed = speedFromName(json[QLatin1String("speed")].toString()).value_or(b.speed);
}

QJsonArray deckJson(const Deck& deck, SnapshotCache* cache, int side) {
    if (!cache)
        return deckJson(deck);
    if (cache->deckJson[side].isEmpty() || cache->decks[side] != deck) {
        cache->decks[side] = deck;
        cache->deckJson[side] = deckJson(deck);
    }
    return cache->deckJson[side];
}

QJsonObject controlsJson(const GameMat& mat, SnapshotCache* cache) {
    if (cache && !cache->controls.isEmpty()) {
        for (const Control* control : std::exchange(cache->changed, {}))
            cache->controls.insert(control->fullName(), controlJson(*control));
        return cache->controls;
    }
    QJsonObject controls;
    for (const auto& control : mat.controls())
        controls.insert(control->fullName(), controlJson(*control));
    if (cache) {
        cache->controls = controls;
        cache->changed.clear();
    }
    return controls;
}

QJsonObject fieldsJson(const GameMat& m, SnapshotCache* cache) {
    return {{QStringLiteral("DeckSize"), m.DeckSize},
            {QStringLiteral("P1Deck"), deckJson(m.P1Deck, cache, 0)},
            {QStringLiteral("P2Deck"), deckJson(m.P2Deck, cache, 1)},
            {QStringLiteral("DeckPos"), QJsonArray{m.P1DeckPos, m.P2DeckPos}},
            {QStringLiteral("P1HandRow"), numbers(m.P1HandRow)},
            {QStringLiteral("P2HandRow"), numbers(m.P2HandRow)},
            {QStringLiteral("P1MonsterRow"), numbers(m.P1MonsterRow)},
            {QStringLiteral("P2MonsterRow"), numbers(m.P2MonsterRow)},
            {QStringLiteral("P1MagicRow"), numbers(m.P1MagicRow)},
            {QStringLiteral("P2MagicRow"), numbers(m.P2MagicRow)},
            {QStringLiteral("P1MonsterAtk"), numbers(m.P1MonsterAtk)},
            {QStringLiteral("P2MonsterAtk"), numbers(m.P2MonsterAtk)},
            {QStringLiteral("AiShared"), numbers(m.AiShared)},
            {QStringLiteral("small"),
             QJsonArray{m.AiStrongLimit, m.DragRow, m.MagicToTurn, m.ActiveMagicSlot}},
            {QStringLiteral("flags"), QJsonArray{m.DealReady, m.LockMonsterDrop, m.LockMagicDrop}},
            {QStringLiteral("BattleText"), QJsonArray{m.P1BattleText, m.P2BattleText}},
            {QStringLiteral("HoveredZone"), m.HoveredZone ? m.HoveredZone->fullName() : QString()},
            {QStringLiteral("Opponent"),
             QJsonArray{opponentName(m.OpponentChoice), opponentName(m.OpponentInPlay)}},
            {QStringLiteral("GameBegun"), m.GameBegun},
            {QStringLiteral("P1RevealedRow"), numbers(m.P1RevealedRow)},
            {QStringLiteral("ComputerTurnEnd"), QJsonArray::fromStringList(m.ComputerTurnEnd)},
            {QStringLiteral("frmBattle"), battleJson(m.frmBattle)}};
}

void restoreFields(GameMat& m, const QJsonObject& f, Deck p1, Deck p2) {
    m.DeckSize = static_cast<qint16>(f[QLatin1String("DeckSize")].toInt());
    m.P1Deck = std::move(p1);
    m.P2Deck = std::move(p2);
    std::array<qint16, 2> positions{};
    readNumbers(f[QLatin1String("DeckPos")], positions);
    std::tie(m.P1DeckPos, m.P2DeckPos) = std::pair(positions[0], positions[1]);
    readNumbers(f[QLatin1String("P1HandRow")], m.P1HandRow);
    readNumbers(f[QLatin1String("P2HandRow")], m.P2HandRow);
    readNumbers(f[QLatin1String("P1MonsterRow")], m.P1MonsterRow);
    readNumbers(f[QLatin1String("P2MonsterRow")], m.P2MonsterRow);
    readNumbers(f[QLatin1String("P1MagicRow")], m.P1MagicRow);
    readNumbers(f[QLatin1String("P2MagicRow")], m.P2MagicRow);
    readNumbers(f[QLatin1String("P1MonsterAtk")], m.P1MonsterAtk);
    readNumbers(f[QLatin1String("P2MonsterAtk")], m.P2MonsterAtk);
    readNumbers(f[QLatin1String("AiShared")], m.AiShared);
    std::array<qint16, 4> small{};
    readNumbers(f[QLatin1String("small")], small);
    std::tie(m.AiStrongLimit, m.DragRow, m.MagicToTurn, m.ActiveMagicSlot) =
        std::tuple(small[0], small[1], small[2], small[3]);
    const QJsonArray flags = f[QLatin1String("flags")].toArray();
    m.DealReady = flags[0].toBool();
    m.LockMonsterDrop = flags[1].toBool();
    m.LockMagicDrop = flags[2].toBool();
    const QJsonArray texts = f[QLatin1String("BattleText")].toArray();
    m.P1BattleText = texts[0].toString();
    m.P2BattleText = texts[1].toString();
    m.HoveredZone = nullptr;
    for (const auto& control : m.controls()) {
        if (control->fullName() == f[QLatin1String("HoveredZone")].toString())
            m.HoveredZone = control.get();
    }
    const QJsonArray opponents = f[QLatin1String("Opponent")].toArray();
    m.OpponentChoice = opponentFromName(opponents[0].toString()).value_or(Opponent::Classic);
    m.OpponentInPlay = opponentFromName(opponents[1].toString()).value_or(Opponent::Classic);
    m.GameBegun = f[QLatin1String("GameBegun")].toBool();
    readNumbers(f[QLatin1String("P1RevealedRow")], m.P1RevealedRow);
    m.ComputerTurnEnd.clear();
    for (const QJsonValue& slot : f[QLatin1String("ComputerTurnEnd")].toArray()) {
        m.ComputerTurnEnd << slot.toString();
    }
    restoreBattle(m.frmBattle, f[QLatin1String("frmBattle")].toObject());
}

bool refuse(QString* problem, const QString& why) {
    if (problem)
        *problem = why;
    return false;
}

}  // namespace

QJsonObject takeSnapshot(const GameMat& mat, SnapshotCache* cache) {
    return {{QStringLiteral("version"), kDuelSnapshotVersion},
            {QStringLiteral("controls"), controlsJson(mat, cache)},
            {QStringLiteral("fields"), fieldsJson(mat, cache)},
            {QStringLiteral("random"), mat.random.state()}};
}

bool isUsableSnapshot(const GameMat& mat, const QJsonObject& snapshot, QString* problem) {
    if (snapshot[QLatin1String("version")].toInt() != kDuelSnapshotVersion)
        return refuse(problem, QStringLiteral("it was saved by another version of the game"));
    const QJsonObject fields = snapshot[QLatin1String("fields")].toObject();
    const std::optional<Deck> p1 = deckFrom(fields[QLatin1String("P1Deck")]);
    const std::optional<Deck> p2 = deckFrom(fields[QLatin1String("P2Deck")]);
    if (!p1 || !p2)
        return refuse(problem, QStringLiteral("its decks cannot be read"));
    if (const auto wrong = snapshotProblem(mat, snapshot, *p1, *p2))
        return refuse(problem, *wrong);
    if (!Random().restoreState(snapshot[QLatin1String("random")].toString()))
        return refuse(problem, QStringLiteral("its random draws cannot be read"));
    return true;
}

bool restoreSnapshot(GameMat& mat, const QJsonObject& snapshot, QString* problem) {
    if (!isUsableSnapshot(mat, snapshot, problem))
        return false;
    const QJsonObject controls = snapshot[QLatin1String("controls")].toObject();
    const QJsonObject fields = snapshot[QLatin1String("fields")].toObject();
    mat.random.restoreState(snapshot[QLatin1String("random")].toString());
    restoreFields(mat, fields, *deckFrom(fields[QLatin1String("P1Deck")]),
                  *deckFrom(fields[QLatin1String("P2Deck")]));
    // Every picture is looked up before any control is restored: a lookup shows in DBPicture.
    Pictures pictures(mat);
    std::vector<Picture> shown;
    for (const auto& control : mat.controls()) {
        shown.push_back(
            pictures.from(controls[control->fullName()][QLatin1String("picture")].toString()));
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        Control& control = *mat.controls()[i];
        restoreControl(control, controls[control.fullName()].toObject(), shown[i]);
    }
    for (const auto& control : mat.controls()) {
        if (control->kind() == Control::Kind::Timer)
            restoreTimer(*control, controls[control->fullName()].toObject());
    }
    return true;
}

}  // namespace zarnok
