#include "computer/computer_values.h"

#include "engine/game_error.h"

#include <limits>

namespace zarnok {

namespace {

bool fits16(qint64 value) {
    return value >= std::numeric_limits<qint16>::min() &&
           value <= std::numeric_limits<qint16>::max();
}

[[noreturn]] void refuse(const QString& cardName, const QString& what) {
    throw GameError(QStringLiteral("The computer cannot use the card \"%1\": %2. Its turn ends "
                                   "here.")
                        .arg(cardName, what));
}

qint16 battleValue(const GameMat& mat, const std::optional<qint64>& value, const Deck& deck,
                   int row) {
    if (!value) {
        refuse(mat.cardText(deck, row, column::kName),
               QStringLiteral("its battle value is not a number"));
    }
    if (!fits16(*value)) {
        refuse(mat.cardText(deck, row, column::kName),
               QStringLiteral("its battle value %1 is outside -32768 to 32767").arg(*value));
    }
    return static_cast<qint16>(*value);
}

}  // namespace

qint16 computerCardValue(const GameMat& mat, const Deck& deck, int row, int col) {
    const QString word =
        col == column::kDefense ? QStringLiteral("defence") : QStringLiteral("attack");
    const QString text = mat.cardText(deck, row, col);
    const std::optional<qint64> value = mat.cardNumber(deck, row, col);
    if (!value) {
        refuse(mat.cardText(deck, row, column::kName),
               QStringLiteral("its %1 \"%2\" is not a number").arg(word, text));
    }
    if (!fits16(*value)) {
        refuse(mat.cardText(deck, row, column::kName),
               QStringLiteral("its %1 %2 is outside -32768 to 32767").arg(word, text));
    }
    return static_cast<qint16>(*value);
}

qint16 humanBattleValue(const GameMat& mat, int slot) {
    return battleValue(mat, mat.P1MonsterAtk[slot], mat.P1Deck, mat.P1MonsterRow[slot]);
}

qint16 computerBattleValue(const GameMat& mat, int slot) {
    return battleValue(mat, mat.P2MonsterAtk[slot], mat.P2Deck, mat.P2MonsterRow[slot]);
}

bool isWeakHandCard(const GameMat& mat, int handSlot) {
    const int row = mat.P2HandRow[handSlot];
    return GameMat::hasPicture(mat.P2PicCard[handSlot]) && !mat.isMagic(mat.P2Deck, row) &&
           computerCardValue(mat, mat.P2Deck, row, column::kAttack) <= mat.AiStrongLimit;
}

}  // namespace zarnok
