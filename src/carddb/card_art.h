// SPDX-License-Identifier: GPL-3.0-or-later

// Card faces drawn by the game's own code: the art of the card collections our tool builds, and
// the face of a card whose stored picture is missing or broken.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace zarnok::carddb {

struct CardFace {
    QString name;
    QString type;  // "Magic", a monster's kind, or empty when unknown
    QString attribute;
    int level = 0;
    std::optional<qint64> attack, defense;
    QString description;
};

// A card slot is 1095 x 1575 twips; the art keeps that shape at three times screen size.
constexpr int kArtWidth = 219;
constexpr int kArtHeight = 315;

QImage drawCardFace(const CardFace& card);

// The face of a card known only by name.
QImage drawNamedCard(const QString& name);

}  // namespace zarnok::carddb
