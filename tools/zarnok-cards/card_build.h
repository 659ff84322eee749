// SPDX-License-Identifier: GPL-3.0-or-later

// `zarnok-cards build`: a card list and a folder of pictures made into a card database file.
#pragma once

#include <QString>
#include <QStringList>

namespace zarnok::cards {

// Each card wears the image named after it in `imageDir` (NAME.jpg, .jpeg, .png or .bmp) or,
// without one, a face drawn from its values. Returns the problems; none means the file is
// written.
QStringList buildCardFile(const QString& listPath, const QString& imageDir, const QString& outPath);

}  // namespace zarnok::cards
