// SPDX-License-Identifier: GPL-3.0-or-later

// The magic cards the rules know, by their exact names. The human's activation and both
// opponents look a card up here; a magic card of any other name does nothing when played.
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace zarnok {

enum class MagicCard {
    UmbralPit,
    MerryCasket,
    TwinFangStrike,
    Emberfall,
    HandPurge,
    Stormcall,
    AzureTonic
};

enum class MagicKind {
    Mass,       // sweeps a row or a hand
    Selection,  // opens a graveyard selection panel
    Direct,     // only changes life points
};

struct MagicCardInfo {
    MagicCard card;
    const char* name;
    MagicKind kind;
};

std::span<const MagicCardInfo> magicCards();
// The card of exactly this name; nothing for any other name ("emberfall" is no Emberfall).
std::optional<MagicCard> magicCardNamed(const QString& name);
QString magicCardName(MagicCard card);
MagicKind magicKind(MagicCard card);

}  // namespace zarnok
