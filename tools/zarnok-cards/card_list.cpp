// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_list.h"

#include <QFile>
#include <QHash>

#include "carddb/card_rules.h"

namespace zarnok::cards {

namespace {

// Seven fields: name, attack, defence, type, attribute, level and description, where the seventh
// takes everything after the sixth separator.
constexpr int kFields = 7;

// A value as the game reads it (the rule `check` applies): attack and defence from 0 to
// kMaxCardValue, a level in 16 bits; empty stays empty.
bool readValue(const QString& text, qint64 least, qint64 most, std::optional<qint64>& value) {
    if (text.isEmpty()) {
        value.reset();
        return true;
    }
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number < least || number > most) {
        return false;
    }
    value = number;
    return true;
}

// Fills `card` and returns an empty text when the line is sound, or else the reason it is not; the
// caller throws away a card that failed. For example, "Imp | 800 | 600 | Monster | Dark | 3 |
// Bites | hard" keeps "Bites | hard" as its description.
QString parseLine(const QString& line, carddb::CardFace& card) {
    QStringList fields = line.split(QLatin1Char('|'));
    // Only too few fields can fail here, since any extra ones go into the description. For
    // example, "Imp|800|600" gives 3 fields.
    if (fields.size() < kFields) {
        return QStringLiteral("%1 fields where %2 are needed").arg(fields.size()).arg(kFields);
    }
    // The description may hold the separator itself.
    const QString description = fields.mid(kFields - 1).join(QLatin1Char('|'));
    fields = fields.mid(0, kFields - 1);
    for (QString& field : fields) {
        field = field.trimmed();
    }
    card.name = fields[0];
    card.type = fields[3];
    card.attribute = fields[4];
    card.description = description.trimmed();
    if (card.name.isEmpty() || card.type.isEmpty()) {
        return QStringLiteral("a card needs a name and a type");
    }
    // An empty level becomes 0 further down, so it cannot be told apart from a written 0.
    std::optional<qint64> level;
    if (!readValue(fields[1], 0, carddb::kMaxCardValue, card.attack) ||
        !readValue(fields[2], 0, carddb::kMaxCardValue, card.defense)) {
        return QStringLiteral("attack and defence must be whole numbers from 0 to %1 (or empty)")
            .arg(carddb::kMaxCardValue);
    }
    if (!readValue(fields[5], -32768, 32767, level)) {
        return QStringLiteral("the level must be a whole number from -32768 to 32767 (or empty)");
    }
    // The range check above keeps the level within 16 bits, so the cast loses nothing.
    card.level = static_cast<int>(level.value_or(0));
    return {};
}

}  // namespace

CardList parseCardList(const QString& text) {
    CardList list;
    // Maps each accepted name to the 1-based line that first used it. Names are compared exactly,
    // so "Imp" and "imp" are two names.
    QHash<QString, int> firstLine;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // i + 1 is the line number in the file, because blank and comment lines are still counted.
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        carddb::CardFace card;
        QString problem = parseLine(line, card);
        // The duplicate check runs only on lines that parsed, so a broken line never claims a
        // name.
        if (problem.isEmpty() && firstLine.contains(card.name)) {
            problem = QStringLiteral("the name %1 is already used on line %2")
                          .arg(card.name)
                          .arg(firstLine[card.name]);
        }
        if (problem.isEmpty()) {
            firstLine.insert(card.name, i + 1);
            list.cards.push_back(card);
        } else {
            list.problems << QStringLiteral("line %1: %2").arg(i + 1).arg(problem);
        }
    }
    return list;
}

CardList readCardList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CardList list;
        list.problems << QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return list;
    }
    // The whole file is read as UTF-8. Text mode has already turned "\r\n" into "\n" for the
    // split.
    return parseCardList(QString::fromUtf8(file.readAll()));
}

}  // namespace zarnok::cards
