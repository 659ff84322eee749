// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/observation.h"

#include <algorithm>

#include "duel/game_mat.h"

namespace zarnok {

namespace {

// Reads one deck row. usable needs both the attack and the defence to parse as numbers; a missing
// value counts as 0.
SeenCard cardOf(const GameMat& mat, const Deck& deck, int row) {
    SeenCard card;
    card.present = true;
    card.magic = mat.isMagic(deck, row);
    card.name = mat.cardText(deck, row, column::kName);
    const auto attack = mat.cardNumber(deck, row, column::kAttack);
    const auto defense = mat.cardNumber(deck, row, column::kDefense);
    card.usable = attack && defense;
    card.attack = attack.value_or(0);
    card.defense = defense.value_or(0);
    return card;
}

// Reads every hand slot that shows a picture and every occupied monster and magic slot. Only
// monsters get a face-down flag.
void observeOwnSide(const GameMat& mat, Observation& seen) {
    for (int i = 0; i < 5; ++i) {
        if (GameMat::hasPicture(mat.P2PicCard[i])) {
            seen.hand[i] = cardOf(mat, mat.P2Deck, mat.P2HandRow[i]);
        }
        const Control* slot = mat.P2PicMonsterZone[i];
        if (!GameMat::isEmptySlot(slot)) {
            seen.mine[i] = cardOf(mat, mat.P2Deck, mat.P2MonsterRow[i]);
            seen.mine[i].faceDown = mat.isFaceDownP2(slot);
        }
        // Only the card's name is kept for the magic row, which Challenger matches against
        // magicCardName.
        if (!GameMat::isEmptySlot(mat.P2PicMagicZone[i])) {
            seen.myMagic[i] = mat.cardText(mat.P2Deck, mat.P2MagicRow[i], column::kName);
        }
    }
}

// A face-down human monster is only a card back unless a battle showed it.
void observeHumanSide(const GameMat& mat, Observation& seen) {
    for (int i = 0; i < 5; ++i) {
        seen.theirHandCount += GameMat::hasPicture(mat.P1PicCard[i]) ? 1 : 0;
        seen.theirMagicCount += GameMat::isEmptySlot(mat.P1PicMagicZone[i]) ? 0 : 1;
        const Control* slot = mat.P1PicMonsterZone[i];
        if (GameMat::isEmptySlot(slot)) {
            continue;
        }
        // Mirrors whether the human's attack button for this slot is enabled, which marks the
        // monster as a target this turn.
        seen.theirAttackable[i] = mat.P1CmdAttack[i]->isEnabled();
        const bool faceDown = mat.isFaceDownP1(slot);
        const int revealed = mat.P1RevealedRow[i];
        // A face-up monster is read from its own row, and a face-down one from the row remembered
        // at its reveal. Otherwise the slot is only present and unknown, with attack and defence
        // 0.
        if (!faceDown || revealed >= 0) {
            seen.theirs[i] = cardOf(mat, mat.P1Deck, faceDown ? revealed : mat.P1MonsterRow[i]);
        } else {
            seen.theirs[i].present = true;
            seen.theirs[i].known = false;
        }
        seen.theirs[i].faceDown = faceDown;
    }
}

// Both decks hold the whole collection; sorting forgets the order of the computer's deck.
void observeUnseen(const GameMat& mat, Observation& seen) {
    // Reads at most DeckSize rows and never reads past the end of the computer's deck.
    const int size = std::min<int>(mat.DeckSize, static_cast<int>(mat.P2Deck.size()));
    for (int row = 0; row < size; ++row) {
        const SeenCard card = cardOf(mat, mat.P2Deck, row);
        if (!card.magic && card.usable) {
            seen.unseen.emplace_back(card.attack, card.defense);
        }
        seen.unseenMagic += card.magic ? 1 : 0;
    }
    // The magic cards lying on the human's row leave the count, floored at 0: 6 in the collection
    // with 2 on his row leave 4.
    seen.unseenMagic = std::max(0, seen.unseenMagic - seen.theirMagicCount);
    std::sort(seen.unseen.begin(), seen.unseen.end());
    // Each known human monster removes one matching pair, so two identical monsters remove two
    // copies. A card never shown is skipped, since known is false.
    for (const SeenCard& card : seen.theirs) {
        const auto it = std::find(seen.unseen.begin(), seen.unseen.end(),
                                  std::make_pair(card.attack, card.defense));
        if (card.present && card.known && it != seen.unseen.end()) {
            seen.unseen.erase(it);
        }
    }
}

}  // namespace

// P2 is the computer's seat and P1 the human's, so myLife comes from P2 and theirLife from P1.
Observation observe(const GameMat& mat) {
    Observation seen;
    observeOwnSide(mat, seen);
    observeHumanSide(mat, seen);
    observeUnseen(mat, seen);
    seen.myLife = mat.P2Life.points;
    seen.theirLife = mat.P1Life.points;
    return seen;
}

void watchRevealedMonsters(GameMat& mat) {
    for (int i = 0; i < 5; ++i) {
        Control* slot = mat.P1PicMonsterZone[i];
        // The slot is the connection's context, so the lambda goes with the slot, while mat is
        // captured by reference. An emptied slot forgets its reveal. A face-up monster seen while
        // a battle runs is remembered by its row. Changes at any other time leave the memory as it
        // was.
        QObject::connect(slot, &Control::changed, slot, [&mat, slot, i] {
            if (GameMat::isEmptySlot(slot)) {
                mat.P1RevealedRow[i] = -1;
            } else if (mat.frmBattle.battleRunning && !mat.isFaceDownP1(slot)) {
                mat.P1RevealedRow[i] = mat.P1MonsterRow[i];
            }
        });
    }
}

}  // namespace zarnok
