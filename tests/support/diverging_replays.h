// SPDX-License-Identifier: GPL-3.0-or-later

// The heads of recordings that a replay may or may not follow, as the rows of a data table:
// column "head" starts the recording, column "warning" is a piece of the one warning it gives
// against a copy of the game's card database (empty: none).
#pragma once

#include <QtTest>

#include "carddb/card_database.h"

namespace zarnok::test {

inline void addDivergingReplayRows(const QString& database) {
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("warning");
    const QString cards = QStringLiteral("database %1\n").arg(*carddb::cardsChecksum(database));
    const QString other = QStringLiteral("database %1\n").arg(QString(64, u'0'));
    QTest::newRow("its database") << QStringLiteral("seed 7\n") + cards << QString();
    QTest::newRow("no database line") << QStringLiteral("seed 7\n") << QString();
    QTest::newRow("another database")
        << QStringLiteral("seed 7\n") + other << QStringLiteral("other cards than those of");
    QTest::newRow("no seed") << cards << QStringLiteral("names no seed");
}

}  // namespace zarnok::test
