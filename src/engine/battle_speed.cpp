// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/battle_speed.h"

#include <algorithm>
#include <array>

#include "engine/timings.h"

namespace zarnok {

namespace {

// Pairs each speed with its word; kNames is the one table both lookups below walk, so a new speed
// needs a row here.
struct SpeedName {
    BattleSpeed speed;
    const char* name;
};

constexpr std::array<SpeedName, 3> kNames{{
    {BattleSpeed::Normal, "normal"},
    {BattleSpeed::Fast, "fast"},
    {BattleSpeed::Instant, "instant"},
}};

}  // namespace

// A value with no row in the table reads as "normal".
QString speedName(BattleSpeed speed) {
    for (const SpeedName& entry : kNames) {
        if (entry.speed == speed)
            return QLatin1String(entry.name);
    }
    return QStringLiteral("normal");
}

// The match is exact and case-sensitive: "Fast" or " fast" finds no row and gives an empty
// optional.
std::optional<BattleSpeed> speedFromName(const QString& name) {
    for (const SpeedName& entry : kNames) {
        if (name == QLatin1String(entry.name))
            return entry.speed;
    }
    return std::nullopt;
}

// Only Fast divides the pause; Normal and Instant return it unchanged.
double battlePause(BattleSpeed speed, double seconds) {
    return speed == BattleSpeed::Fast ? seconds / timings::kFastBattleDivisor : seconds;
}

// A fast interval never reaches 0, which would stop the timer.
int battleInterval(BattleSpeed speed, int milliseconds) {
    // Integer division truncates, so any interval shorter than the divisor would give 0 without
    // the max.
    if (speed == BattleSpeed::Fast)
        return std::max(1, milliseconds / timings::kFastBattleDivisor);
    return milliseconds;
}

}  // namespace zarnok
