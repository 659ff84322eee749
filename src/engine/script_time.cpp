// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/script_time.h"

#include <cmath>

namespace zarnok {

std::optional<double> scriptSeconds(const QString& word) {
    bool ok = false;
    const double value = word.toDouble(&ok);
    // isfinite rejects infinities and NaN; "2.5" gives 2.5, while "-1" and "2e6" give nothing.
    if (ok && std::isfinite(value) && value >= 0 && value <= kMaxScriptSeconds)
        return value;
    return std::nullopt;
}

QString scriptTimeError(const QString& word) {
    // The bound is printed with no decimals, as 1000000.
    return QStringLiteral("a time is a number of seconds from 0 to %1, not \"%2\"")
        .arg(kMaxScriptSeconds, 0, 'f', 0)
        .arg(word);
}

}  // namespace zarnok
