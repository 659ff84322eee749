// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/computer_values.h"

namespace zarnok {

bool atLeast(const CardValue& value, const CardValue& limit) {
    // Example: atLeast(1500, 1500) holds; atLeast(nothing, 0) and atLeast(0, nothing) do not.
    return value && limit && *value >= *limit;
}

qint64 larger(qint64 best, const CardValue& value) {
    // Example: larger(1200, 900) and larger(1200, nothing) both stay 1200; larger(1200, 1300)
    // gives 1300.
    return value && *value > best ? *value : best;
}

bool isWeakHandCard(const GameMat& mat, int handSlot) {
    const int row = mat.P2HandRow[handSlot];
    // A hand slot without a picture is never weak, and neither is a magic card. The limit is the
    // first argument, so weak means attack at most AiStrongLimit.
    return GameMat::hasPicture(mat.P2PicCard[handSlot]) && !mat.isMagic(mat.P2Deck, row) &&
           atLeast(mat.AiStrongLimit, mat.cardNumber(mat.P2Deck, row, column::kAttack));
}

int weakHandCards(const GameMat& mat) {
    int count = 0;
    for (int i = 0; i < 5; ++i)
        count += isWeakHandCard(mat, i) ? 1 : 0;
    return count;
}

}  // namespace zarnok
