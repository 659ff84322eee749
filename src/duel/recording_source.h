// SPDX-License-Identifier: GPL-3.0-or-later

// What a recording names of the duel it holds, its seed and its card database: a replay under
// another seed or against another database plays another duel, so both readers of a recording
// (the driver and the window's replay) warn the player in the same words.
#pragma once

#include <QString>
#include <optional>

namespace zarnok {

// The warning when the cards of the database at `path` are not those whose checksum
// (carddb::cardsChecksum) a recording names.
std::optional<QString> otherDatabaseWarning(const QString& recordedChecksum, const QString& path);

// The warning for a recording that names no seed.
QString noSeedWarning();

}  // namespace zarnok
