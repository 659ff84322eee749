// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/duel_fields.h"

#include <QJsonArray>
#include <QMetaType>
#include <type_traits>

#include "carddb/card_database.h"
#include "duel/kept_values.h"

namespace zarnok {

namespace {

// --- values: how each type is kept, read back (checked) and shown ---------------------------

template <typename T>
struct Codec;

// Each codec has the same three parts: save gives the JSON that is kept, load reads it back
// through the kept checks, and text gives the line shown when the field is read.
template <>
struct Codec<qint16> {
    static QJsonValue save(qint16 value) { return value; }
    static qint16 load(const QJsonValue& json) {
        // The bounds are qint16's whole range, so the cast keeps any value that passes them.
        return static_cast<qint16>(kept::whole(json, -32768, 32767));
    }
    static QString text(qint16 value) { return QString::number(value); }
};

// As text: a JSON number, a double, holds no life points near the ends of their range.
template <>
struct Codec<qint64> {
    // Take 9007199254740993 as an example: a double rounds it to 9007199254740992, but as text it
    // comes back exact.
    static QJsonValue save(qint64 value) { return QString::number(value); }
    static qint64 load(const QJsonValue& json) {
        bool whole = false;
        // toLongLong clears `whole` for text that is not a whole number or does not fit in qint64,
        // and require then rejects the value as damaged.
        const qint64 value = kept::text(json).toLongLong(&whole);
        kept::require(whole, kept::damaged());
        return value;
    }
    static QString text(qint64 value) { return QString::number(value); }
};

template <>
struct Codec<TurnPhase> {
    // The phase is kept as its number; load accepts only 0 up to ComputerTurn's value.
    static QJsonValue save(TurnPhase value) { return static_cast<int>(value); }
    static TurnPhase load(const QJsonValue& json) {
        return static_cast<TurnPhase>(
            kept::whole(json, 0, static_cast<int>(TurnPhase::ComputerTurn)));
    }
    static QString text(TurnPhase value) { return QString::number(static_cast<int>(value)); }
};

template <>
struct Codec<quint32> {
    // A double holds every 32-bit unsigned value exactly, so this conversion loses nothing.
    static QJsonValue save(quint32 value) { return static_cast<double>(value); }
    static quint32 load(const QJsonValue& json) {
        return static_cast<quint32>(kept::whole(json, 0, 0xffffffffLL));
    }
    static QString text(quint32 value) { return QString::number(value); }
};

template <>
struct Codec<bool> {
    static QJsonValue save(bool value) { return value; }
    static bool load(const QJsonValue& json) { return kept::flag(json); }
    static QString text(bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
};

template <>
struct Codec<QString> {
    static QJsonValue save(const QString& value) { return value; }
    static QString load(const QJsonValue& json) { return kept::text(json); }
    static QString text(const QString& value) { return value; }
};

// An attack value the game can use, or none.
template <>
struct Codec<std::optional<qint64>> {
    // A missing attack value is kept as JSON null and read back as none; any other value must be a
    // whole number from 0 to 32767.
    static QJsonValue save(const std::optional<qint64>& value) {
        return value ? QJsonValue(static_cast<double>(*value)) : QJsonValue();
    }
    static std::optional<qint64> load(const QJsonValue& json) {
        if (json.isNull())
            return std::nullopt;
        return kept::whole(json, 0, 32767);
    }
    static QString text(const std::optional<qint64>& value) {
        return value ? QString::number(*value) : QString();
    }
};

template <>
struct Codec<OpponentKind> {
    // An opponent is kept by name, and a name opponentFromName does not know fails with its own
    // message instead of the general damaged one.
    static QJsonValue save(OpponentKind value) { return opponentName(value); }
    static OpponentKind load(const QJsonValue& json) {
        const auto opponent = opponentFromName(kept::text(json));
        kept::require(opponent.has_value(),
                      QStringLiteral("it names an opponent this game does not know"));
        return *opponent;
    }
    static QString text(OpponentKind value) { return opponentName(value); }
};

template <>
struct Codec<BattleSpeed> {
    static QJsonValue save(BattleSpeed value) { return speedName(value); }
    static BattleSpeed load(const QJsonValue& json) {
        const auto speed = speedFromName(kept::text(json));
        kept::require(speed.has_value(), kept::damaged());
        return *speed;
    }
    static QString text(BattleSpeed value) { return speedName(value); }
};

template <typename T, size_t N>
struct Codec<std::array<T, N>> {
    // Each element goes through its own type's codec, so an array of qint64 is kept as an array of
    // strings.
    static QJsonValue save(const std::array<T, N>& values) {
        QJsonArray json;
        for (const T& value : values)
            json.append(Codec<T>::save(value));
        return json;
    }
    static std::array<T, N> load(const QJsonValue& json) {
        // kept::list is asked for exactly N entries; the elements are value-initialised first and
        // then each one is overwritten by its decoded entry.
        const QJsonArray array = kept::list(json, N);
        std::array<T, N> values{};
        for (size_t i = 0; i < N; ++i)
            values[i] = Codec<T>::load(array[static_cast<qsizetype>(i)]);
        return values;
    }
};

template <>
struct Codec<QStringList> {
    static QJsonValue save(const QStringList& lines) { return QJsonArray::fromStringList(lines); }
    static QStringList load(const QJsonValue& json) { return kept::lines(json); }
};

template <>
struct Codec<Deck> {
    // These checks come before deckFrom: a value that is not an array, or that has more than
    // kMaxDeckSize + 1 rows, is rejected before any cell is converted.
    static QJsonValue save(const Deck& deck) { return deckJson(deck); }
    static Deck load(const QJsonValue& json) {
        kept::require(json.isArray(), kept::damaged());
        kept::require(json.toArray().size() <= carddb::kMaxDeckSize + 1, kept::tooLarge());
        std::optional<Deck> deck = deckFrom(json);
        kept::require(deck.has_value(), QStringLiteral("its decks cannot be read"));
        return std::move(*deck);
    }
};

// --- reading a field as text ------------------------------------------------------------------

template <typename T>
constexpr int kIndexes = 0;
template <typename T, size_t N>
constexpr int kIndexes<std::array<T, N>> = 1;
template <>
constexpr int kIndexes<QStringList> = 1;
template <>
constexpr int kIndexes<Deck> = 2;

// `at` must hold at least kIndexes<T> entries, since they are read without a size check. An index
// outside the value gives nullopt instead of a read past its end: for a 40-row deck, {3, 1} gives
// row 3, column 1, while {3, 10} or {40, 0} gives nullopt.
template <typename T>
std::optional<QString> textOf(const GameMat& mat, const T& value, const QList<int>& at) {
    if constexpr (kIndexes<T> == 0) {
        return Codec<T>::text(value);
    } else if constexpr (kIndexes<T> == 1) {
        if (at[0] < 0 || at[0] >= static_cast<int>(value.size()))
            return std::nullopt;
        // value[0] is a reference, so decay_t strips it to pick the element's codec.
        return Codec<std::decay_t<decltype(value[0])>>::text(value[at[0]]);
    } else {
        if (at[0] < 0 || at[0] >= static_cast<int>(value.size()) || at[1] < 0 || at[1] > 9)
            return std::nullopt;
        return mat.cardText(value, at[0], at[1]);
    }
}

// --- the kinds of fields ----------------------------------------------------------------------

// `get` gives the field of a mat, const or not.
template <typename T, typename Get>
MatField keptBy(const QString& name, Get get) {
    // The five parts are the name with its index count, the text reader, the saver, a check that
    // decodes and discards the result without touching the mat, and the loader that writes the
    // value.
    return {{name, kIndexes<T>},
            [get](const GameMat& m, const QList<int>& at) { return textOf<T>(m, get(m), at); },
            [get](const GameMat& m) { return Codec<T>::save(get(m)); },
            [](const GameMat&, const QJsonValue& json) { (void)Codec<T>::load(json); },
            [get](GameMat& m, const QJsonValue& json) { get(m) = Codec<T>::load(json); }};
}

template <typename T>
MatField duel(const char* name, T GameMat::*member) {
    MatField field = keptBy<T>(
        QLatin1String(name), [member](auto& m) -> auto& { return m.*member; });
    // A deck field also records which mat member it is, in field.deck.
    if constexpr (std::is_same_v<T, Deck>)
        field.deck = member;
    return field;
}

MatField lifePoints(const char* name, LifePoints GameMat::*member) {
    // Only the points number of a LifePoints value is kept, through the qint64 codec.
    return keptBy<qint64>(
        QLatin1String(name), [member](auto& m) -> auto& { return (m.*member).points; });
}

template <typename T>
MatField battle(const char* name, T BattleForm::*member) {
    // Battle fields are named with a "frmBattle." prefix, so FlameStep appears as
    // "frmBattle.FlameStep".
    return keptBy<T>(
        QStringLiteral("frmBattle.") + QLatin1String(name), [member](auto& m) -> auto& {
            return m.frmBattle.*member;
        });
}

MatField battleLifePoints(const char* name, LifePoints BattleForm::*member) {
    return keptBy<qint64>(
        QStringLiteral("frmBattle.") + QLatin1String(name), [member](auto& m) -> auto& {
            return (m.frmBattle.*member).points;
        });
}

// A field of this run of the program, which no kept duel holds.
MatField ofRun(const char* name, int indexes, decltype(MatField::read) read) {
    // Only the reader is set; the saver, the check and the loader are left empty.
    return {{QLatin1String(name), indexes}, std::move(read), {}, {}, {}};
}

template <typename T>
MatField ofRun(const char* name, T GameMat::*member) {
    return ofRun(name, kIndexes<T>, [member](const GameMat& m, const QList<int>& at) {
        return textOf<T>(m, m.*member, at);
    });
}

MatField leftOutOfDump(MatField field) {
    // The field keeps its save and load parts and is only marked as not dumped.
    field.dumped = false;
    return field;
}

Control* controlNamed(const GameMat& mat, const QString& fullName) {
    // A linear search that returns the first control whose full name matches, or nullptr when none
    // does.
    for (const auto& control : mat.controls()) {
        if (control->fullName() == fullName)
            return control.get();
    }
    return nullptr;
}

// The zone the mouse last moved over, by its name.
MatField hoveredZone() {
    // A control pointer cannot be kept, so the hovered zone is kept by its full name and looked up
    // again on load; no hovered zone gives an empty name.
    const auto name = [](const GameMat& m) {
        return m.HoveredZone ? m.HoveredZone->fullName() : QString();
    };
    return {{QStringLiteral("HoveredZone"), 0},
            [name](const GameMat& m, const QList<int>&) { return name(m); },
            [name](const GameMat& m) { return name(m); },
            [](const GameMat& m, const QJsonValue& json) {
                const QString zone = kept::text(json);
                // The check accepts an empty name or the name of a control on this mat, so the
                // loader's lookup meets only names the check has already passed.
                kept::require(zone.isEmpty() || controlNamed(m, zone), kept::damaged());
            },
            [](GameMat& m, const QJsonValue& json) {
                m.HoveredZone = controlNamed(m, json.toString());
            }};
}

}  // namespace

const std::vector<MatField>& allMatFields() {
    // The table is built once, on the first call, and the same vector is returned on every later
    // call.
    static const std::vector<MatField> table = {
        duel("DeckSize", &GameMat::DeckSize),
        duel("P1DeckPos", &GameMat::P1DeckPos),
        duel("P2DeckPos", &GameMat::P2DeckPos),
        duel("P1HandRow", &GameMat::P1HandRow),
        duel("P2HandRow", &GameMat::P2HandRow),
        duel("P1MonsterRow", &GameMat::P1MonsterRow),
        duel("P2MonsterRow", &GameMat::P2MonsterRow),
        duel("P1MagicRow", &GameMat::P1MagicRow),
        duel("P2MagicRow", &GameMat::P2MagicRow),
        duel("P1MonsterAtk", &GameMat::P1MonsterAtk),
        duel("P2MonsterAtk", &GameMat::P2MonsterAtk),
        duel("AiStrongLimit", &GameMat::AiStrongLimit),
        duel("DragRow", &GameMat::DragRow),
        duel("MagicToTurn", &GameMat::MagicToTurn),
        duel("DealReady", &GameMat::DealReady),
        duel("LockMonsterDrop", &GameMat::LockMonsterDrop),
        duel("LockMagicDrop", &GameMat::LockMagicDrop),
        duel("ActiveMagicSlot", &GameMat::ActiveMagicSlot),
        duel("P1BattleText", &GameMat::P1BattleText),
        duel("P2BattleText", &GameMat::P2BattleText),
        duel("DuelistName", &GameMat::DuelistName),
        duel("MusicStopped", &GameMat::MusicStopped),
        duel("AiShared", &GameMat::AiShared),
        duel("OpponentChoice", &GameMat::OpponentChoice),
        duel("OpponentInPlay", &GameMat::OpponentInPlay),
        duel("GameBegun", &GameMat::GameBegun),
        duel("Turn", &GameMat::Turn),
        lifePoints("P1Life", &GameMat::P1Life),
        lifePoints("P2Life", &GameMat::P2Life),
        duel("P1RevealedRow", &GameMat::P1RevealedRow),
        duel("ComputerTurnEnd", &GameMat::ComputerTurnEnd),
        hoveredZone(),
        duel("P1Deck", &GameMat::P1Deck),
        duel("P2Deck", &GameMat::P2Deck),
        battle("FlameStep", &BattleForm::FlameStep),
        battle("PointsTick", &BattleForm::PointsTick),
        battle("PointsStep", &BattleForm::PointsStep),
        battle("P1AttackValue", &BattleForm::P1AttackValue),
        battle("P2AttackValue", &BattleForm::P2AttackValue),
        battleLifePoints("P1LifePoints", &BattleForm::P1LifePoints),
        battleLifePoints("P2LifePoints", &BattleForm::P2LifePoints),
        battleLifePoints("P1NewLifePoints", &BattleForm::P1NewLifePoints),
        battleLifePoints("P2NewLifePoints", &BattleForm::P2NewLifePoints),
        battle("loaded", &BattleForm::loaded),
        battle("modal", &BattleForm::modal),
        battle("SequenceStarts", &BattleForm::SequenceStarts),
        battle("closing", &BattleForm::closing),
        leftOutOfDump(battle("speed", &BattleForm::speed)),
        ofRun("MusicFiles", &GameMat::MusicFiles),
        ofRun("SongCount", &GameMat::SongCount),
        ofRun("SongIdx", &GameMat::SongIdx),
        ofRun("MarqueeStep", &GameMat::MarqueeStep),
        ofRun("DbPath", &GameMat::DbPath),
        ofRun("AppDir", &GameMat::AppDir),
        ofRun("AudioCommand", 0,
              [](const GameMat& m, const QList<int>&) { return m.mmcAudio.lastCommand(); }),
        ofRun("AudioContinue", 0,
              [](const GameMat& m, const QList<int>&) {
                  return Codec<bool>::text(m.mmcAudio.continueFlag);
              }),
    };
    return table;
}

// A card value keeps its type: [type] for a missing value, [type, text] for one.
QJsonArray deckJson(const Deck& deck) {
    // Each cell keeps its metatype id: an integer 7 becomes [id, "7"], and a null cell becomes
    // [id] alone.
    QJsonArray rows;
    for (const CardRow& row : deck) {
        QJsonArray cells;
        for (const QVariant& cell : row) {
            QJsonArray typed{cell.typeId()};
            // A null cell gets no text, so reading it back gives a null value again and not an
            // empty string.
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
        // Each row must have exactly as many cells as CardRow holds; a row of any other length
        // rejects the whole deck.
        if (cells.size() != static_cast<int>(CardRow().size()))
            return std::nullopt;
        CardRow row;
        for (int col = 0; col < cells.size(); ++col) {
            const QJsonArray typed = cells[col].toArray();
            const QMetaType type(typed[0].toInt());
            if (typed.size() < 2) {
                // A missing value comes back as a null QVariant of its kept type, or as an invalid
                // QVariant when that id names no valid type.
                row[col] = type.isValid() ? QVariant(type) : QVariant();
                continue;
            }
            row[col] = typed[1].toString();
            // The text is converted back to its kept type; text that does not convert, such as
            // "abc" for an integer, rejects the whole deck.
            if (!row[col].convert(type))
                return std::nullopt;
        }
        deck.push_back(row);
    }
    return deck;
}

}  // namespace zarnok
