// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/kept_values.h"

namespace zarnok::kept {

QString damaged() {
    return QStringLiteral("it is damaged");
}

QString tooLarge() {
    return QStringLiteral("it is far larger than any duel");
}

// Every failed check ends here: the thrown KeptDuelRefusal carries the reason, and nothing after
// the failing check runs.
void refuse(const QString& why) {
    throw KeptDuelRefusal{why};
}

void require(bool sound, const QString& why) {
    if (!sound)
        refuse(why);
}

// A JSON number passes only inside [low, high] and without a fraction: 3.5 fails because its cast
// to qint64 gives 3, which differs. A value that is not a number fails as damaged; a number out of
// range or with a fraction fails with why.
qint64 whole(const QJsonValue& value, qint64 low, qint64 high, const QString& why) {
    require(value.isDouble(), damaged());
    const double number = value.toDouble();
    require(number >= static_cast<double>(low) && number <= static_cast<double>(high) &&
                number == static_cast<double>(static_cast<qint64>(number)),
            why);
    return static_cast<qint64>(number);
}

bool flag(const QJsonValue& value) {
    require(value.isBool(), damaged());
    return value.toBool();
}

QString text(const QJsonValue& value) {
    require(value.isString(), damaged());
    require(value.toString().size() <= kMaxKeptText, tooLarge());
    return value.toString();
}

// The array must have exactly size entries, so a shorter or longer list is refused as damaged.
QJsonArray list(const QJsonValue& value, qsizetype size) {
    require(value.isArray() && value.toArray().size() == size, damaged());
    return value.toArray();
}

QStringList lines(const QJsonValue& value) {
    require(value.isArray(), damaged());
    require(value.toArray().size() <= kMaxKeptLines, tooLarge());
    QStringList result;
    for (const QJsonValue& line : value.toArray())
        result << text(line);
    return result;
}

}  // namespace zarnok::kept
