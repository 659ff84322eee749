// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/placement.h"

#include "computer/classic_counters.h"
#include "computer/computer_values.h"
#include "duel/deck_loader.h"
#include "duel/game_mat.h"
#include "engine/scheduler.h"
#include "engine/timings.h"

namespace zarnok {

namespace {

// Below two face-down monsters, each new monster goes face down. From two on, one whose attack is
// at least its defence goes face up.
constexpr qint16 kFaceDownBeforeFaceUp = 2;

// Attack or defence reaching the limit is enough. With the limit at 1500, a 1200/1600 card is
// strong and a 1400/1000 card is not. Lowering the limit, as the turn does, lets more cards
// through.
bool isStrong(const GameMat& mat, int row) {
    return atLeast(mat.cardNumber(mat.P2Deck, row, column::kAttack), mat.AiStrongLimit) ||
           atLeast(mat.cardNumber(mat.P2Deck, row, column::kDefense), mat.AiStrongLimit);
}

void countSlots(GameMat& mat, PlacementCounts counts) {
    // The counts are references into mat.AiShared, so zeroing them here overwrites whatever the
    // turn stored there.
    counts.faceDown = counts.humanEmpty = counts.computerEmpty = 0;
    for (int i = 0; i < 5; ++i) {
        // Only a slot showing exactly the empty-row picture counts as empty, on either side.
        const Picture& emptyMonster = mat.PicMonsterRowEmpty->picture();
        counts.faceDown += mat.isFaceDownP2(mat.P2PicMonsterZone[i]) ? 1 : 0;
        counts.humanEmpty += mat.P1PicMonsterZone[i]->picture() == emptyMonster ? 1 : 0;
        counts.computerEmpty += mat.P2PicMonsterZone[i]->picture() == emptyMonster ? 1 : 0;
    }
}

void placeMonster(GameMat& mat, int handSlot, PlacementCounts counts) {
    // With the human at 2 empty slots and the computer at 4, the check in PlaceComputerCards
    // passes at 4, 3 and 2 and fails at 1. At most three monsters go out.
    --counts.computerEmpty;  // also when no slot turns out to be free
    const int row = mat.P2HandRow[handSlot];
    const bool faceUp = counts.faceDown >= kFaceDownBeforeFaceUp &&
                        atLeast(mat.cardNumber(mat.P2Deck, row, column::kAttack),
                                mat.cardNumber(mat.P2Deck, row, column::kDefense));
    // faceDown grows only for a monster actually placed face down. When the row is full, the count
    // stays as it was.
    if (placeComputerMonster(mat, handSlot, faceUp) >= 0 && !faceUp) {
        ++counts.faceDown;
    }
}

}  // namespace

void showComputerMonster(GameMat& mat, int slot) {
    const int row = mat.P2MonsterRow[slot];
    // The card is found through the deck row kept in P2MonsterRow. P2MonsterAtk is not touched.
    mat.P2PicMonsterZone[slot]->setPicture(cardPicture(mat, mat.P2Deck, row));
    mat.P2PicMonsterZone[slot]->setTooltip(mat.monsterText(mat.P2Deck, row));
}

int placeComputerMonster(GameMat& mat, int handSlot, bool faceUp) {
    Control* card = mat.P2PicCard[handSlot];
    const int row = mat.P2HandRow[handSlot];
    for (int i = 0; i < 5; ++i) {
        Control* slot = mat.P2PicMonsterZone[i];
        // The first slot showing exactly the empty-row picture is taken, scanning from slot 0.
        if (slot->picture() != mat.PicMonsterRowEmpty->picture()) {
            continue;
        }
        // The slot keeps the deck row, so showComputerMonster and the turn can find the card
        // later.
        mat.P2MonsterRow[i] = static_cast<qint16>(row);
        if (faceUp) {
            showComputerMonster(mat, i);
        } else {
            // Face down shows the deck zone's card back and "<Defence Mode>"; the card itself is
            // known only through P2MonsterRow.
            slot->setPicture(mat.P2PicDeckZone->picture());
            slot->setTooltip(QStringLiteral("<Defence Mode>"));
        }
        card->setPicture(Picture::none());
        mat.P2OptAttack[i]->setEnabled(true);
        mat.P2OptAttack[i]->show();
        // The battle value is the attack even for a face-down card. It is nothing when the deck
        // holds no usable attack.
        mat.P2MonsterAtk[i] = mat.cardNumber(mat.P2Deck, row, column::kAttack);
        return i;
    }
    return -1;
}

void placeComputerMagic(GameMat& mat, int handSlot) {
    Control* card = mat.P2PicCard[handSlot];
    // The loop ends once the hand card's picture is cleared, so each card lands on one slot. A
    // card with no free slot stays in the hand.
    for (int i = 0; i < 5 && GameMat::hasPicture(card); ++i) {
        Control* slot = mat.P2PicMagicZone[i];
        if (slot->picture() != mat.PicMagicRowEmpty->picture()) {
            continue;
        }
        slot->setPicture(mat.P2PicDeckZone->picture());
        slot->setTooltip(QStringLiteral("<Defence Mode>"));
        card->setPicture(Picture::none());
        // The magic slot takes over the hand slot's deck row, which computerMagicCard reads later.
        mat.P2MagicRow[i] = mat.P2HandRow[handSlot];
        mat.scheduler.pause(timings::kComputerMagicSet);
    }
}

void PlaceComputerCards(GameMat& mat) {
    // These counts and the turn's counters are the same three shorts in mat.AiShared.
    const PlacementCounts counts = placementCounts(mat);
    countSlots(mat, counts);
    for (int j = 0; j < 5; ++j) {
        const bool holdsCard = GameMat::hasPicture(mat.P2PicCard[j]);
        const int row = mat.P2HandRow[j];
        const bool magic = mat.isMagic(mat.P2Deck, row);
        // The computer never fields more monsters than the human has.
        if (holdsCard && !magic && isStrong(mat, row) &&
            counts.humanEmpty <= counts.computerEmpty) {
            placeMonster(mat, j, counts);
        } else if (holdsCard && magic) {
            placeComputerMagic(mat, j);
        }
    }
}

}  // namespace zarnok
