// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_error.h"

#include <limits>

namespace zarnok {

// Checks the range -32768..32767 before narrowing: 32767 passes, while 32768 throws GameError.
qint16 checked16(qint64 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        throw GameError(QStringLiteral("Overflow: %1 does not fit a 16-bit counter").arg(value));
    }
    return static_cast<qint16>(value);
}

qint64 saturatingAdd(qint64 total, qint64 change) {
    qint64 sum = 0;
    // __builtin_add_overflow reports whether the exact sum fits. On overflow the sign of `change`
    // picks the end: a positive change gives the maximum, a negative one gives the minimum.
    if (__builtin_add_overflow(total, change, &sum)) {
        return change < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    }
    return sum;
}

qint64 toNumber(const QString& text) {
    bool ok = false;
    // Surrounding spaces are trimmed first, so " 12 " gives 12. An empty text, "1.5" or "12a"
    // fails and throws.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok) {
        throw GameError(QStringLiteral("Type mismatch: \"%1\" is not a number").arg(text));
    }
    return value;
}

QString numberText(qint64 value) {
    return QString::number(value);
}

}  // namespace zarnok
