// SPDX-License-Identifier: GPL-3.0-or-later

// The times of a duel script (the driver's `wait`, `after`, `at` and `held`, and the same lines
// of a recording replayed in the window): one rule for both readers.
#pragma once

#include <QString>
#include <optional>

namespace zarnok {

// The longest time a script line takes.
constexpr double kMaxScriptSeconds = 1e6;

// A finite number of seconds from 0 to kMaxScriptSeconds, or nothing.
std::optional<double> scriptSeconds(const QString& word);

// What is wrong with a time that is not one, naming the word as written.
QString scriptTimeError(const QString& word);

}  // namespace zarnok
