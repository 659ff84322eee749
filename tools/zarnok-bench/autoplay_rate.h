// SPDX-License-Identifier: GPL-3.0-or-later

// The rate of whole headless duels on the default collection, beside the share of their time
// that went into decoding card pictures (none: nothing paints them).
#pragma once

#include <QTextStream>

namespace zarnok::bench {

void printAutoplayRate(const QString& appDir, int duels, QTextStream& out);
// Duels of the fair human against the Challenging opponent: their outcome and its thinking time
// per computer turn (median, 99th percentile), on the machine's clock.
void printChallengerThinking(const QString& appDir, int duels, QTextStream& out);

}  // namespace zarnok::bench
