// SPDX-License-Identifier: GPL-3.0-or-later

// The card table's name and field names, and how they are written in SQL.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace zarnok::carddb {

inline const QString kTable = QStringLiteral("Card Information");
inline const QString kName = QStringLiteral("Card Name");
inline const QString kPicture = QStringLiteral("Card Picture");
inline const QString kP1Order = QStringLiteral("P1CardOrder");
inline const QString kP2Order = QStringLiteral("P2CardOrder");

// The fields of deck columns 0 to 8, in column order.
inline const std::array<QString, 9> kCardFields = {
    kName,
    QStringLiteral("Card Attack"),
    QStringLiteral("Card Defense"),
    QStringLiteral("Card Location"),
    QStringLiteral("Card Type"),
    QStringLiteral("Card Attribute"),
    QStringLiteral("Card Level"),
    QStringLiteral("Card Description"),
    kPicture,
};

// A table or field name as an SQL identifier. Square brackets, not double quotes: SQLite takes
// a double-quoted name that matches no field for a text, so a missing field would go unnoticed.
inline QString quoted(const QString& identifier) {
    return QLatin1Char('[') + identifier + QLatin1Char(']');
}

}  // namespace zarnok::carddb
