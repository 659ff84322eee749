// SPDX-License-Identifier: GPL-3.0-or-later

// A run-time failure inside a game event (a value that is not a number, a count that overflows).
// It travels up to the event that started the work, where one boundary reports it to the player.
#pragma once

#include <QString>
#include <stdexcept>

namespace zarnok {

class GameError : public std::runtime_error {
public:
    explicit GameError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Signed 16-bit counters of the game: a result outside the range is an overflow failure.
qint16 checked16(qint64 value);

// Life points change by these: a total stops at the ends of the 64-bit range instead of
// wrapping round to the other sign.
qint64 saturatingAdd(qint64 total, qint64 change);

// Numbers the game stores as texts (life points, scores, card values).
qint64 toNumber(const QString& text);  // the whole text must be a whole number
QString numberText(qint64 value);

}  // namespace zarnok
