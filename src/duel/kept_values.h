// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of single values of a kept duel, shared by its fields and by the checks of the duel
// as a whole. A check that fails throws a KeptDuelRefusal with the reason in the player's words.
#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace zarnok {

// The most lines of a list (the battle log) and the longest text a kept duel may hold, and the
// largest kept duel read at all: far beyond any real duel.
constexpr int kMaxKeptLines = 10000;
constexpr int kMaxKeptText = 4096;
constexpr qint64 kMaxKeptDuelBytes = 16 * 1024 * 1024;

struct KeptDuelRefusal {
    QString why;
};

namespace kept {

QString damaged();
QString tooLarge();

[[noreturn]] void refuse(const QString& why);
void require(bool sound, const QString& why);

// Each returns the value it checked.
qint64 whole(const QJsonValue& value, qint64 low, qint64 high, const QString& why = damaged());
bool flag(const QJsonValue& value);
QString text(const QJsonValue& value);
QJsonArray list(const QJsonValue& value, qsizetype size);
QStringList lines(const QJsonValue& value);

}  // namespace kept
}  // namespace zarnok
