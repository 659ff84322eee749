// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/opponent.h"

namespace zarnok {

QString opponentName(OpponentKind opponent) {
    // Every value but Challenging gives "classic".
    return opponent == OpponentKind::Challenging ? QStringLiteral("challenging")
                                                 : QStringLiteral("classic");
}

std::optional<OpponentKind> opponentFromName(const QString& name) {
    // The word is trimmed and lower-cased first, so " Classic " reads as Classic; any other word
    // gives nullopt.
    const QString word = name.trimmed().toLower();
    if (word == QLatin1String("classic"))
        return OpponentKind::Classic;
    if (word == QLatin1String("challenging"))
        return OpponentKind::Challenging;
    return std::nullopt;
}

}  // namespace zarnok
