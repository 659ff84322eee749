// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/opponent.h"

namespace zarnok {

QString opponentName(Opponent opponent) {
    return opponent == Opponent::Challenging ? QStringLiteral("challenging")
                                             : QStringLiteral("classic");
}

std::optional<Opponent> opponentFromName(const QString& name) {
    const QString word = name.trimmed().toLower();
    if (word == QLatin1String("classic"))
        return Opponent::Classic;
    if (word == QLatin1String("challenging"))
        return Opponent::Challenging;
    return std::nullopt;
}

}  // namespace zarnok
