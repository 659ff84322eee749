// SPDX-License-Identifier: GPL-3.0-or-later

// The least a deck load can do: the same key updates and deck reads straight through SQLite's
// C API, with no error reports, no decks kept and nothing converted.
#pragma once

#include <QString>

namespace zarnok {
class Random;
}

namespace zarnok::bench {

// Returns a sum over the values read, so that nothing is optimised away; -1 on failure.
qint64 floorLoadDecks(const QString& path, Random& random);

}  // namespace zarnok::bench
