// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a card collection as a card database file the game reads.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "carddb/card_art.h"

namespace zarnok::cards {

struct CardRecord {
    carddb::CardFace face;  // a null name is stored as an empty field
    QByteArray picture;     // JPEG bytes; empty stores no picture
};

// Writes a new file at `path` (replacing one that is there): it appears whole or not at all.
// Returns the failure, if any.
std::optional<QString> writeCardFile(const QString& path, const std::vector<CardRecord>& cards);

QByteArray encodeJpeg(const QImage& image);

}  // namespace zarnok::cards
