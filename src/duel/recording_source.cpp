// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/recording_source.h"

#include <QDir>

#include "carddb/card_database.h"

namespace zarnok {

std::optional<QString> otherDatabaseWarning(const QString& recordedChecksum, const QString& path) {
    // Only the recorded checksum is trimmed and lower-cased before comparing; equal checksums mean
    // no warning.
    if (carddb::cardsChecksum(path) == recordedChecksum.trimmed().toLower())
        return std::nullopt;
    // The path is shown with the platform's own separators.
    return QStringLiteral(
               "the recording was made with other cards than those of %1: the replay "
               "may play another duel")
        .arg(QDir::toNativeSeparators(path));
}

QString noSeedWarning() {
    return QStringLiteral(
        "the recording names no seed: its draws, and the replay's duel, will "
        "differ");
}

}  // namespace zarnok
