// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_file.h"

#include <QBuffer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <filesystem>

#include "carddb/card_connection.h"
#include "carddb/card_fields.h"

namespace zarnok::cards {

namespace {

using carddb::quoted;

// The keys come before the picture: reading or sorting by a key then never walks the pages of
// a picture stored after it.
const char* const kColumnTypes[] = {"TEXT", "INTEGER", "INTEGER", "TEXT", "TEXT",
                                    "TEXT", "INTEGER", "TEXT",    "BLOB"};

QStringList schema() {
    QStringList columns;
    for (int i = 0; i < 8; ++i) {
        columns << quoted(carddb::kCardFields[i]) + QLatin1Char(' ') + kColumnTypes[i];
    }
    columns << quoted(carddb::kP1Order) + QStringLiteral(" INTEGER")
            << quoted(carddb::kP2Order) + QStringLiteral(" INTEGER")
            << quoted(carddb::kPicture) + QStringLiteral(" BLOB");
    const QString table = quoted(carddb::kTable);
    return {QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", "))),
            // The picture lookup finds a card by name.
            QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                .arg(quoted(QStringLiteral("Card Name Index")), table, quoted(carddb::kName))};
}

template <typename T>
QVariant orNull(bool present, const T& value) {
    return present ? QVariant::fromValue(value) : QVariant(QMetaType::fromType<T>());
}

void bindCard(QSqlQuery& insert, const CardRecord& record) {
    const carddb::CardFace& card = record.face;
    insert.bindValue(0, orNull(!card.name.isNull(), card.name));
    insert.bindValue(1, orNull(card.attack.has_value(), card.attack.value_or(0)));
    insert.bindValue(2, orNull(card.defense.has_value(), card.defense.value_or(0)));
    insert.bindValue(3, QVariant(QMetaType::fromType<QString>()));
    insert.bindValue(4, card.type);
    insert.bindValue(5, orNull(!card.attribute.isEmpty(), card.attribute));
    insert.bindValue(6, orNull(card.level != 0, qint64{card.level}));
    insert.bindValue(7, card.description);
    insert.bindValue(8, orNull(!record.picture.isEmpty(), record.picture));
}

std::optional<QString> fill(const carddb::CardConnection& connection,
                            const std::vector<CardRecord>& cards) {
    QSqlQuery query(connection.database());
    QStringList statements = schema();
    statements.prepend(QStringLiteral("BEGIN"));
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            return query.lastError().text();
        }
    }
    QStringList fields;
    for (const QString& field : carddb::kCardFields) {
        fields << quoted(field);
    }
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(quoted(carddb::kTable), fields.join(QStringLiteral(", "))));
    for (const CardRecord& record : cards) {
        bindCard(query, record);
        if (!query.exec()) {
            return query.lastError().text();
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        return query.lastError().text();
    }
    return {};
}

// An empty file is an empty database: the connection then opens it without creating files.
std::optional<QString> writeAt(const QString& path, const std::vector<CardRecord>& cards) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return file.errorString();
    }
    file.close();
    const carddb::CardConnection connection(path, carddb::CardConnection::Mode::ReadWrite);
    if (const auto& error = connection.openError()) {
        return error->description;
    }
    return fill(connection, cards);
}

}  // namespace

// The file is written under a fresh name beside OUT, made for this build alone, then renamed:
// no file of the user's is ever overwritten or deleted on the way, and a failure leaves OUT as
// it was.
std::optional<QString> writeCardFile(const QString& path, const std::vector<CardRecord>& cards) {
    QTemporaryFile part(path + QStringLiteral(".XXXXXX.part"));
    std::optional<QString> failure;
    if (!part.open()) {
        failure = part.errorString();
    } else {
        part.close();
        failure = writeAt(part.fileName(), cards);
    }
    std::error_code error;
    if (!failure) {
        std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                                QFile::encodeName(path).toStdString(), error);
        if (error) {
            failure = QString::fromStdString(error.message());
        }
    }
    if (failure) {
        return QStringLiteral("cannot write %1: %2").arg(path, *failure);
    }
    part.setAutoRemove(false);  // renamed: the name is free again
    return {};
}

QByteArray encodeJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

}  // namespace zarnok::cards
