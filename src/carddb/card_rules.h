// SPDX-License-Identifier: GPL-3.0-or-later

// What the game can use of a card collection. The game and `zarnok-cards check` share these
// rules, so the check reports exactly what the game cannot use as intended.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace zarnok::carddb {

// Card values are whole numbers from 0 to 32767: sums and differences of two of them, and life
// points lowered by them, stay far from any overflow.
constexpr qint64 kMaxCardValue = 32767;

// A deal gives each side up to five cards, and a deck with six cards or fewer left is reshuffled
// at the next click, which clears the mat and resets the life points. With fewer than 12 cards
// the click after the first deal already reshuffles, so no game could ever be won.
constexpr int kMinDeckSize = 5 + 6 + 1;

inline const QString kMagicType = QStringLiteral("Magic");

// An attack or defence as the game uses it: nothing when it is missing, not a whole number, or
// outside 0..kMaxCardValue. A missing value wins no battle and never counts as the largest.
inline std::optional<qint64> cardValue(const QVariant& field) {
    bool ok = false;
    const qint64 value = field.toString().trimmed().toLongLong(&ok);
    if (field.isNull() || !ok || value < 0 || value > kMaxCardValue) {
        return std::nullopt;
    }
    return value;
}

// The type names a magic card exactly; "magic" or "MAGIC" is a monster to the game.
inline bool isMagicType(const QString& type) {
    return type == kMagicType;
}

}  // namespace zarnok::carddb
