// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's options a scenario script asks for on its first line ("#! --db FILE", where
// @FIXTURES@ names the folder of the fixture collections), for tests that play scenarios
// themselves rather than through the scenario runner.
#pragma once

#include <QFile>
#include <QStringList>

#include "driver.h"

namespace zarnok {

inline Driver::Options scenarioOptions(const QString& script, const QString& appDir,
                                       const QString& fixtures) {
    Driver::Options options{appDir, QStringLiteral("NotSet"), 1u};
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return options;
    const QStringList words =
        QString::fromUtf8(file.readLine()).trimmed().split(u' ', Qt::SkipEmptyParts);
    const qsizetype db = words.indexOf(QStringLiteral("--db"));
    if (words.value(0) != QLatin1String("#!"))
        return options;
    if (db > 0 && db + 1 < words.size())
        options.dataPath = QString(words[db + 1]).replace(QStringLiteral("@FIXTURES@"), fixtures);
    const qsizetype opponent = words.indexOf(QStringLiteral("--opponent"));
    if (opponent > 0)
        options.opponent =
            opponentFromName(words.value(opponent + 1)).value_or(OpponentKind::Classic);
    return options;
}

}  // namespace zarnok
