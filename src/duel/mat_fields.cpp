// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/mat_fields.h"

#include <QJsonArray>
#include <functional>

#include "duel/game_mat.h"

namespace zarnok {

namespace {

QString text(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}
QString text(qint16 value) {
    return QString::number(value);
}
QString text(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QString();
}
QString text(const QString& value) {
    return value;
}

template <typename Array>
std::optional<QString> element(const Array& array, int i) {
    if (i < 0 || i >= static_cast<int>(array.size()))
        return std::nullopt;
    return text(array[i]);
}

std::optional<QString> deckCell(const GameMat& mat, const Deck& deck, int row, int col) {
    if (row < 0 || row >= static_cast<int>(deck.size()) || col < 0 || col > 9)
        return std::nullopt;
    return mat.cardText(deck, row, col);
}

using Reader = std::function<std::optional<QString>(const GameMat&, const QList<int>&)>;

struct Field {
    FieldSpec about;
    Reader read;
};

template <typename Member>
Field scalar(const char* name, Member member) {
    return {{QLatin1String(name), 0},
            [member](const GameMat& m, const QList<int>&) { return text(m.*member); }};
}

template <typename Member>
Field array(const char* name, Member member) {
    return {{QLatin1String(name), 1},
            [member](const GameMat& m, const QList<int>& at) { return element(m.*member, at[0]); }};
}

Field deck(const char* name, Deck GameMat::*member) {
    return {{QLatin1String(name), 2}, [member](const GameMat& m, const QList<int>& at) {
                return deckCell(m, m.*member, at[0], at[1]);
            }};
}

const QList<Field>& fields() {
    static const QList<Field> table = {
        scalar("DeckSize", &GameMat::DeckSize),
        scalar("P1DeckPos", &GameMat::P1DeckPos),
        scalar("P2DeckPos", &GameMat::P2DeckPos),
        array("P1HandRow", &GameMat::P1HandRow),
        array("P2HandRow", &GameMat::P2HandRow),
        array("P1MonsterRow", &GameMat::P1MonsterRow),
        array("P2MonsterRow", &GameMat::P2MonsterRow),
        array("P1MagicRow", &GameMat::P1MagicRow),
        array("P2MagicRow", &GameMat::P2MagicRow),
        array("P1MonsterAtk", &GameMat::P1MonsterAtk),
        array("P2MonsterAtk", &GameMat::P2MonsterAtk),
        scalar("AiStrongLimit", &GameMat::AiStrongLimit),
        scalar("DragRow", &GameMat::DragRow),
        scalar("DealReady", &GameMat::DealReady),
        scalar("LockMonsterDrop", &GameMat::LockMonsterDrop),
        scalar("LockMagicDrop", &GameMat::LockMagicDrop),
        scalar("ActiveMagicSlot", &GameMat::ActiveMagicSlot),
        scalar("P1BattleText", &GameMat::P1BattleText),
        scalar("P2BattleText", &GameMat::P2BattleText),
        array("MusicFiles", &GameMat::MusicFiles),
        scalar("SongCount", &GameMat::SongCount),
        scalar("SongIdx", &GameMat::SongIdx),
        scalar("MarqueeStep", &GameMat::MarqueeStep),
        array("AiShared", &GameMat::AiShared),
        scalar("DbPath", &GameMat::DbPath),
        scalar("AppDir", &GameMat::AppDir),
        deck("P1Deck", &GameMat::P1Deck),
        deck("P2Deck", &GameMat::P2Deck),
        {{QStringLiteral("frmBattle.FlameStep"), 0},
         [](const GameMat& m, const QList<int>&) { return text(m.frmBattle.FlameStep); }},
        {{QStringLiteral("frmBattle.PointsTick"), 0},
         [](const GameMat& m, const QList<int>&) { return text(m.frmBattle.PointsTick); }},
        {{QStringLiteral("frmBattle.PointsStep"), 0},
         [](const GameMat& m, const QList<int>&) { return text(m.frmBattle.PointsStep); }},
        {{QStringLiteral("frmBattle.loaded"), 0},
         [](const GameMat& m, const QList<int>&) { return text(m.frmBattle.loaded); }},
        {{QStringLiteral("AudioCommand"), 0},
         [](const GameMat& m, const QList<int>&) { return m.mmcAudio.lastCommand(); }},
        {{QStringLiteral("AudioContinue"), 0},
         [](const GameMat& m, const QList<int>&) { return text(m.mmcAudio.continueFlag); }},
    };
    return table;
}

const QStringList kControlProperties = {
    QStringLiteral("picture"),  QStringLiteral("tooltip"),  QStringLiteral("caption"),
    QStringLiteral("text"),     QStringLiteral("enabled"),  QStringLiteral("visible"),
    QStringLiteral("selected"), QStringLiteral("checked"),  QStringLiteral("drop"),
    QStringLiteral("drag"),     QStringLiteral("pointer"),  QStringLiteral("left"),
    QStringLiteral("top"),      QStringLiteral("interval"), QStringLiteral("fill"),
    QStringLiteral("count"),    QStringLiteral("minimized")};

QJsonValue fieldJson(const GameMat& mat, const Field& field) {
    if (field.about.indexes == 0)
        return field.read(mat, {}).value_or(QString());
    QJsonArray values;
    if (field.about.indexes == 2)
        return values;  // the decks are too large for a snapshot
    for (int i = 0; field.read(mat, {i}); ++i) {
        values.append(*field.read(mat, {i}));
    }
    return values;
}

}  // namespace

const QList<FieldSpec>& matFields() {
    static const QList<FieldSpec> specs = [] {
        QList<FieldSpec> result;
        for (const Field& field : fields())
            result.append(field.about);
        return result;
    }();
    return specs;
}

std::optional<QString> readField(const GameMat& mat, const QString& name, const QList<int>& at) {
    for (const Field& field : fields()) {
        if (field.about.name == name && field.about.indexes == at.size()) {
            return field.read(mat, at);
        }
    }
    return std::nullopt;
}

QJsonObject matState(const GameMat& mat) {
    QJsonObject fieldValues;
    for (const Field& field : fields()) {
        fieldValues.insert(field.about.name, fieldJson(mat, field));
    }
    QJsonObject controls;
    for (const auto& control : mat.controls()) {
        QJsonObject properties;
        for (const QString& property : kControlProperties) {
            if (const auto value = control->read(property))
                properties.insert(property, *value);
        }
        controls.insert(control->fullName(), properties);
    }
    QJsonArray log;
    for (const QString& line : mat.LstBattleLog->items())
        log.append(line);
    return {{QStringLiteral("fields"), fieldValues},
            {QStringLiteral("controls"), controls},
            {QStringLiteral("log"), log}};
}

}  // namespace zarnok
