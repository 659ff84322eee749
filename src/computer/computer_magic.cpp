// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/computer_magic.h"

#include "computer/computer_values.h"
#include "duel/deck_loader.h"
#include "duel/game_mat.h"
#include "engine/scheduler.h"
#include "engine/timings.h"
#include "magic/computer_reveal.h"
#include "magic/direct_effects.h"

namespace zarnok {

namespace {

// The casket goes to the graveyard only after this many weak hand cards have been discarded with
// it.
constexpr int kCasketDiscards = 3;

void computerPlayDirect(GameMat& mat, int slot, const DirectEffect& effect) {
    // The card is turned face up before its life-point change and its log line, and is discarded
    // last.
    RevealComputerMagic(mat, slot);
    changeLifePoints(mat, effect, Caster::Computer);
    // No end check here: the next battle's check finds a duelist at 0 or below, so a card that
    // follows in the scan may still lift him back.
    discardComputerMagic(mat, slot, LogSelect::Yes);
}

void discardHandCard(GameMat& mat, int k) {
    // Each discard waits first, so the hand empties one card at a time.
    mat.scheduler.pause(timings::kCasketDiscard);
    mat.P2PicGraveyard->setPicture(mat.P2PicCard[k]->picture());
    addLogLine(mat, QStringLiteral("Computer Moving to Graveyard: ") + mat.P2PicCard[k]->tooltip(),
               LogSelect::Yes);
    // Clearing the picture takes the card out of the hand: isWeakHandCard checks hasPicture, so
    // this slot no longer counts as weak.
    mat.P2PicCard[k]->setPicture(Picture::none());
}

void discardCasket(GameMat& mat, int s) {
    Control* slot = mat.P2PicMagicZone[s];
    mat.P2PicGraveyard->setPicture(slot->picture());
    slot->setPicture(mat.PicMagicRowEmpty->picture());
    // The tooltip is read for the log before it is reset to "<Empty>".
    addLogLine(mat, QStringLiteral("Computer Discarding:  ") + slot->tooltip(), LogSelect::Yes);
    slot->setTooltip(QStringLiteral("<Empty>"));
}

}  // namespace

std::optional<MagicCard> computerMagicCard(const GameMat& mat, int slot) {
    // An empty slot returns before its row index is looked up in the deck.
    if (GameMat::isEmptySlot(mat.P2PicMagicZone[slot]))
        return std::nullopt;
    return magicCardNamed(mat.cardText(mat.P2Deck, mat.P2MagicRow[slot], column::kName));
}

int computerMagicSlot(const GameMat& mat, MagicCard card) {
    for (int s = 0; s < 5; ++s) {
        // An empty optional never equals a card, so empty slots and unknown cards never match.
        if (computerMagicCard(mat, s) == card)
            return s;
    }
    return -1;
}

bool ComputerPlayDirectCard(GameMat& mat, int slot) {
    const auto card = computerMagicCard(mat, slot);
    // An empty slot or a card without a direct effect gives no effect; the mat is left untouched
    // and the call returns false.
    const DirectEffect* effect = card ? findDirectEffect(*card) : nullptr;
    if (effect)
        computerPlayDirect(mat, slot, *effect);
    return effect != nullptr;
}

void ComputerPlayMerryCasket(GameMat& mat) {
    const int s = computerMagicSlot(mat, MagicCard::MerryCasket);
    // Without a casket on the row, nothing is revealed or discarded.
    if (s < 0) {
        return;
    }
    RevealComputerMagic(mat, s);
    int discarded = 0;
    // Example: weak cards in hand slots 1, 2 and 4 are discarded in that order, and the casket
    // follows the third. With only two weak cards, both are still discarded and the revealed
    // casket stays on its slot.
    for (int k = 0; k < 5 && discarded < kCasketDiscards; ++k) {
        if (!isWeakHandCard(mat, k)) {
            continue;
        }
        discardHandCard(mat, k);
        if (++discarded == kCasketDiscards) {
            discardCasket(mat, s);
        }
    }
}

}  // namespace zarnok
