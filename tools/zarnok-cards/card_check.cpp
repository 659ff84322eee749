// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_check.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "carddb/card_connection.h"
#include "carddb/card_database.h"
#include "carddb/card_fields.h"
#include "carddb/card_rules.h"

namespace zarnok::cards {

namespace {

using carddb::CardConnection;
using carddb::quoted;

// Indexes into cardQuery's select list: rowid, then kCardFields 0, 4, 1, 2, 6 and 8. The enum and
// that list must stay in the same order.
enum Column { kRowId, kName, kType, kAttack, kDefense, kLevel, kPicture };

QString cardQuery() {
    QStringList columns{QStringLiteral("rowid")};
    // This field order must match the Column enum above.
    for (const int field : {0, 4, 1, 2, 6, 8}) {
        columns << quoted(carddb::kCardFields[field]);
    }
    // Ordering by name, then rowid, keeps cards with the same name together and in a fixed order.
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, rowid")
        .arg(columns.join(QStringLiteral(", ")), quoted(carddb::kTable), quoted(carddb::kName));
}

// Levels are only shown; the game reads them as 16-bit whole numbers.
bool isNumber16(const QVariant& value) {
    // The text is trimmed, so " 12 " passes. "40000" fails the range, and text that is not a
    // number fails toLongLong.
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok && number >= -32768 && number <= 32767;
}

QStringList missingFields(const QSqlRecord& record) {
    // The two order columns are required as well as every card field. Each absent one gives its
    // own problem.
    QStringList fields(carddb::kCardFields.begin(), carddb::kCardFields.end());
    fields << carddb::kP1Order << carddb::kP2Order;
    QStringList missing;
    for (const QString& field : fields) {
        if (!record.contains(field)) {
            missing << QStringLiteral("the field \"%1\" is missing").arg(field);
        }
    }
    return missing;
}

// The game's own reading: a monster needs both values, within 0 to 32767; a magic card's values
// are never used, but one that is given must still be readable.
void checkValues(const QSqlQuery& card, const QString& label, CheckReport& report) {
    const QString type = card.value(kType).toString();
    const bool magic = carddb::isMagicType(type);
    // This catches a type such as "magic" or "MAGIC" that isMagicType rejects.
    if (!magic && type.compare(carddb::kMagicType, Qt::CaseInsensitive) == 0) {
        report.problems << QStringLiteral(
                               "%1: the type \"%2\" differs from \"Magic\" only in letter "
                               "case: the game takes the card for a monster")
                               .arg(label, type);
    }
    for (const auto& [column, what] : {std::pair{kAttack, "attack"}, {kDefense, "defence"}}) {
        const QVariant value = card.value(column);
        // A value is missing when it is NULL or blank. A missing value is a problem only for a
        // monster. A value that is present must pass cardValue on any card.
        const bool missing = value.isNull() || value.toString().trimmed().isEmpty();
        if (missing && !magic) {
            report.problems << QStringLiteral("%1: the monster has no %2: it can win no battle")
                                   .arg(label, QLatin1String(what));
        } else if (!missing && !carddb::cardValue(value)) {
            report.problems << QStringLiteral(
                                   "%1: the %2 \"%3\" is not a whole number from 0 to %4")
                                   .arg(label, QLatin1String(what), value.toString())
                                   .arg(carddb::kMaxCardValue);
        }
    }
    // A NULL level passes; any other level must fit in 16 bits.
    if (!card.value(kLevel).isNull() && !isNumber16(card.value(kLevel))) {
        report.problems << QStringLiteral("%1: the level is not a whole number").arg(label);
    }
}

void checkPicture(const QSqlQuery& card, const QString& label, CheckReport& report) {
    const QByteArray picture = card.value(kPicture).toByteArray();
    // An empty picture is only a note, because the game draws a face in its place.
    if (picture.isEmpty()) {
        report.notes << QStringLiteral("%1 has no picture: the game draws one").arg(label);
    } else if (carddb::decodePicture(picture).isNull()) {
        report.problems << QStringLiteral("%1: the picture does not decode").arg(label);
    }
}

void checkCards(QSqlQuery& card, CheckReport& report) {
    QSet<QString> names;
    while (card.next()) {
        ++report.cards;
        const QVariant name = card.value(kName);
        const QString label =
            name.isNull()
                ? QStringLiteral("the card in row %1").arg(card.value(kRowId).toLongLong())
                : QStringLiteral("\"%1\"").arg(name.toString());
        // A name seen a third time gives a second problem, because the set is checked before each
        // insert.
        if (name.isNull()) {
            report.problems << label + QStringLiteral(" has no name: it never reaches a deck");
        } else if (names.contains(name.toString())) {
            report.problems << label + QStringLiteral(" is the name of more than one card");
        }
        names.insert(name.toString());
        checkValues(card, label, report);
        checkPicture(card, label, report);
    }
    // The count rule is checked after every row has been read, with the same bounds the build
    // uses.
    if (const auto problem = cardCountProblem(report.cards))
        report.problems << *problem;
}

// The shuffle writes its keys into the table: a view of it takes none.
bool isView(const CardConnection& connection) {
    // This returns false when the query fails or no schema entry has that name.
    QSqlQuery type(connection.database());
    type.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ?"));
    type.addBindValue(carddb::kTable);
    return type.exec() && type.next() && type.value(0).toString() == QLatin1String("view");
}

}  // namespace

// Both bounds are allowed: a count is a problem only below kMinDeckSize or above kMaxDeckSize.
std::optional<QString> cardCountProblem(qsizetype cards) {
    if (cards < carddb::kMinDeckSize)
        return QStringLiteral("%1 cards: a duel needs at least %2")
            .arg(cards)
            .arg(carddb::kMinDeckSize);
    if (cards > carddb::kMaxDeckSize)
        return QStringLiteral("%1 cards: a deck holds at most %2")
            .arg(cards)
            .arg(carddb::kMaxDeckSize);
    return std::nullopt;
}

CheckReport checkCardFile(const QString& path) {
    CheckReport report;
    const CardConnection connection(path, CardConnection::Mode::ReadOnly);
    if (const auto& error = connection.openError()) {
        report.problems << error->description;
        return report;
    }
    // A file that is not a database shows it at the first statement.
    QSqlQuery card(connection.database());
    card.setForwardOnly(true);
    // Opening can succeed on a file that is not a database; this first statement is where that
    // shows.
    if (!card.exec(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"))) {
        report.problems
            << connection.failure(QStringLiteral("Cannot read"), card.lastError()).description;
        return report;
    }
    const QSqlRecord record = connection.database().record(carddb::kTable);
    if (record.isEmpty()) {
        report.problems << QStringLiteral("there is no table \"%1\"").arg(carddb::kTable);
        return report;
    }
    report.problems << missingFields(record);
    if (isView(connection)) {
        report.problems << QStringLiteral(
                               "\"%1\" is a view, not a table: the game cannot write its "
                               "shuffle into it")
                               .arg(carddb::kTable);
    }
    // Structural problems stop the check before any row is read, since cardQuery would fail on a
    // missing column.
    if (!report.problems.isEmpty()) {
        return report;
    }
    if (!card.exec(cardQuery())) {
        report.problems
            << connection.failure(QStringLiteral("Cannot read"), card.lastError()).description;
        return report;
    }
    checkCards(card, report);
    return report;
}

// Calls `line` once for each card, ordered by name. Each line holds tab-separated name, type,
// attack and defence, plus the picture size. A NULL picture reads as "0 bytes". Returns an error
// text on failure and an empty string on success.
QString listCards(const QString& path, const std::function<void(const QString&)>& line) {
    const CardConnection connection(path, CardConnection::Mode::ReadOnly);
    if (const auto& error = connection.openError()) {
        return error->description;
    }
    QSqlQuery card(connection.database());
    card.setForwardOnly(true);
    const QString text = QStringLiteral("SELECT %1, %2, %3, %4, length(%5) FROM %6 ORDER BY %1")
                             .arg(quoted(carddb::kName), quoted(carddb::kCardFields[4]),
                                  quoted(carddb::kCardFields[1]), quoted(carddb::kCardFields[2]),
                                  quoted(carddb::kPicture), quoted(carddb::kTable));
    if (!card.exec(text)) {
        return connection.failure(QStringLiteral("Cannot read"), card.lastError()).description;
    }
    while (card.next()) {
        QStringList fields;
        for (int i = 0; i < 4; ++i) {
            fields << card.value(i).toString();
        }
        fields << QStringLiteral("%1 bytes").arg(card.value(4).toLongLong());
        line(fields.join(QLatin1Char('\t')));
    }
    return {};
}

}  // namespace zarnok::cards
