// SPDX-License-Identifier: GPL-3.0-or-later

// How fast battles are shown. Normal plays the battle window as designed, fast plays it at four
// times the pace, instant shows no window: the mat changes and the log line come at once. The
// rules never look at it, so every speed fights every battle alike.
#pragma once

#include <QString>
#include <optional>

namespace zarnok {

enum class BattleSpeed { Normal, Fast, Instant };

// "normal", "fast" or "instant": the word the settings and the driver use.
QString speedName(BattleSpeed speed);
std::optional<BattleSpeed> speedFromName(const QString& name);

// A pause or timer interval of the battle window at this speed. At instant speed the battles
// show no window; a window opened for a look (the fusion zone) plays as designed.
double battlePause(BattleSpeed speed, double seconds);
int battleInterval(BattleSpeed speed, int milliseconds);

}  // namespace zarnok
