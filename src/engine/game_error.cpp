#include "game_error.h"

#include <limits>

namespace zarnok {

qint16 checked16(qint64 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        throw GameError(QStringLiteral("Overflow: %1 does not fit a 16-bit counter").arg(value));
    }
    return static_cast<qint16>(value);
}

qint64 toNumber(const QString& text) {
    bool ok = false;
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
