// SPDX-License-Identifier: GPL-3.0-or-later

#include "carddb/magic_cards.h"

#include <array>

namespace zarnok {

namespace {

// The table lists the cards in the enum's order, so info() can index it by the enum's value:
// UmbralPit sits at 0 and AzureTonic at 6.
constexpr std::array<MagicCardInfo, 7> kMagicCards{{
    {MagicCard::UmbralPit, "Umbral_Pit", MagicKind::Mass},
    {MagicCard::MerryCasket, "The_Merry_Casket", MagicKind::Selection},
    {MagicCard::TwinFangStrike, "Twin-Fang_Strike", MagicKind::Selection},
    {MagicCard::Emberfall, "Emberfall", MagicKind::Direct},
    {MagicCard::HandPurge, "Hand Purge", MagicKind::Mass},
    {MagicCard::Stormcall, "Stormcall", MagicKind::Direct},
    {MagicCard::AzureTonic, "Azure Tonic", MagicKind::Direct},
}};

// Expects one of the seven enumerators: the cast turns it straight into an index into kMagicCards.
const MagicCardInfo& info(MagicCard card) {
    return kMagicCards[static_cast<size_t>(card)];
}

}  // namespace

std::span<const MagicCardInfo> magicCards() {
    return kMagicCards;
}

// Compares the name with each table entry in turn, byte for byte and case-sensitively, so "Hand
// Purge" matches but "Hand_Purge" and "hand purge" do not.
std::optional<MagicCard> magicCardNamed(const QString& name) {
    for (const MagicCardInfo& card : kMagicCards) {
        if (name == QLatin1String(card.name))
            return card.card;
    }
    return std::nullopt;
}

QString magicCardName(MagicCard card) {
    return QLatin1String(info(card).name);
}

MagicKind magicKind(MagicCard card) {
    return info(card).kind;
}

}  // namespace zarnok
