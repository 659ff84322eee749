// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_list.h"

#include <QFile>
#include <QHash>

namespace zarnok::cards {

namespace {

constexpr int kFields = 7;

// A value the game counts in 16 bits; empty stays empty.
bool readValue(const QString& text, std::optional<qint64>& value) {
    if (text.isEmpty()) {
        value.reset();
        return true;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < -32768 || number > 32767) {
        return false;
    }
    value = number;
    return true;
}

QString parseLine(const QString& line, carddb::CardFace& card) {
    QStringList fields = line.split(QLatin1Char('|'));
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
    std::optional<qint64> level;
    if (!readValue(fields[1], card.attack) || !readValue(fields[2], card.defense) ||
        !readValue(fields[5], level)) {
        return QStringLiteral(
            "attack, defence and level must be whole numbers from -32768 to "
            "32767 (or empty)");
    }
    card.level = static_cast<int>(level.value_or(0));
    return {};
}

}  // namespace

CardList parseCardList(const QString& text) {
    CardList list;
    QHash<QString, int> firstLine;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        carddb::CardFace card;
        QString problem = parseLine(line, card);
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
    return parseCardList(QString::fromUtf8(file.readAll()));
}

}  // namespace zarnok::cards
