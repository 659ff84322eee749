// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/battle.h"

#include <QLoggingCategory>
#include <optional>

#include "carddb/card_rules.h"
#include "combat/battle_window.h"
#include "duel/deck_loader.h"
#include "duel/duel_setup.h"
#include "duel/game_end.h"
#include "duel/game_mat.h"
#include "engine/game_error.h"
#include "engine/platform.h"
#include "engine/scheduler.h"
#include "engine/timings.h"

Q_LOGGING_CATEGORY(lcBattle, "zarnok.combat.battle")

namespace zarnok {

namespace {

using BattleValue = std::optional<qint64>;

int checkedSlot(int slot) {
    if (slot < 0 || slot > 4)
        throw GameError(QStringLiteral("Subscript out of range: monster slot %1").arg(slot));
    return slot;
}

// A face-down monster fights with its defence, any other with its attack.
void setSideValues(const GameMat& mat, const Deck& deck, int row, bool faceDown, QString& text,
                   BattleValue& value) {
    const int valueColumn = faceDown ? column::kDefense : column::kAttack;
    text = mat.cardText(deck, row, column::kName) +
           (faceDown ? QStringLiteral("  DEF:") : QStringLiteral("  ATK:")) +
           mat.cardText(deck, row, valueColumn);
    value = mat.cardNumber(deck, row, valueColumn);
}

// The window always shows the real cards, also of face-down monsters, and the computer card's
// full text, never its "<Defence Mode>".
void fillBattleWindow(GameMat& mat, int i, int j, const BattleValue& v1, const BattleValue& v2) {
    BattleForm& f = mat.frmBattle;
    const int humanRow = mat.P1MonsterRow[i];
    const int computerRow = mat.P2MonsterRow[j];
    f.P1BattleCard->setPicture(cardPicture(mat, mat.P1Deck, humanRow));
    f.P2BattleCard->setPicture(cardPicture(mat, mat.P2Deck, computerRow));
    f.LblP1BattleCardName->setCaption(mat.P1PicMonsterZone[i]->tooltip());
    f.LblP2BattleCardName->setCaption(mat.monsterText(mat.P2Deck, computerRow));
    battle::showBattle(mat, v1, v2);
}

// At instant speed the mat changes at once: no window, and no look at a surviving defender.
bool showsBattles(const GameMat& mat) {
    return mat.frmBattle.speed != BattleSpeed::Instant;
}

// The look at a revealed defender. False when the card left its slot meanwhile (a selection
// mode's drag): there is nothing to turn back.
bool lookedAt(GameMat& mat, const Control* slot) {
    const Picture revealed = slot->picture();
    if (showsBattles(mat))
        mat.scheduler.pause(timings::kDefenceLook);
    return slot->picture() == revealed;
}

// A face-down human monster is shown; one that survives turns face down again after a look.
void revealHuman(GameMat& mat, int i, bool survives) {
    Control* slot = mat.P1PicMonsterZone[i];
    if (!mat.isFaceDownP1(slot))
        return;
    slot->setPicture(cardPicture(mat, mat.P1Deck, mat.P1MonsterRow[i]));
    if (survives && lookedAt(mat, slot))
        slot->setPicture(mat.P1PicDeckZone->picture());
}

// The computer's face-down monster also shows its values while it lies face up.
void revealComputer(GameMat& mat, int j, bool survives) {
    Control* slot = mat.P2PicMonsterZone[j];
    if (!mat.isFaceDownP2(slot))
        return;
    const int row = mat.P2MonsterRow[j];
    slot->setPicture(cardPicture(mat, mat.P2Deck, row));
    slot->setTooltip(mat.monsterText(mat.P2Deck, row));
    if (survives && lookedAt(mat, slot)) {
        slot->setPicture(mat.P2PicDeckZone->picture());
        slot->setTooltip(QStringLiteral("<Defence Mode>"));
    }
}

// A monster the player sent to the graveyard himself during the reveal look is gone already.
void toGraveyard(GameMat& mat, Control* slot, Control* graveyard) {
    if (GameMat::isEmptySlot(slot))
        return;
    graveyard->setPicture(slot->picture());
    graveyard->setTooltip(slot->tooltip());
    slot->setPicture(mat.PicMonsterRowEmpty->picture());
}

// The loss is the difference of two card values (0 to 32767 each), so it never overflows.
void loseLifePoints(LifePoints& life, qint64 loss) {
    life.set(saturatingAdd(life.points, -loss));
}

// A human monster fights once per turn cycle.
void retireAttacker(GameMat& mat, int i) {
    mat.P1CmdAttack[i]->setEnabled(false);
    mat.P1CmdAttack[i]->hide();
}

// The emptied slot's picture reaction puts its attack button away. The slot takes cards
// again, unless a selection mode keeps every monster slot closed: a hand card, or a computer
// monster dragged for Twin-Fang_Strike, would land there.
void destroyHumanMonster(GameMat& mat, int i) {
    toGraveyard(mat, mat.P1PicMonsterZone[i], mat.P1PicGraveyard);
    if (!mat.LockMonsterDrop)
        mat.P1PicMonsterZone[i]->setDrop(DropMode::Auto);
}

// The emptied slot's picture reaction takes its target choice away.
void destroyComputerMonster(GameMat& mat, int j) {
    toGraveyard(mat, mat.P2PicMonsterZone[j], mat.P2PicGraveyard);
}

void applyOutcome(GameMat& mat, int i, int j, qint64 v1, qint64 v2) {
    if (v1 > v2) {
        destroyComputerMonster(mat, j);
        retireAttacker(mat, i);
        loseLifePoints(mat.P2Life, v1 - v2);
    } else if (v1 < v2) {
        destroyHumanMonster(mat, i);
        loseLifePoints(mat.P1Life, v2 - v1);
    } else {
        destroyHumanMonster(mat, i);
        loseLifePoints(mat.P1Life, 0);
        destroyComputerMonster(mat, j);
        loseLifePoints(mat.P2Life, 0);
    }
}

// A value that is there but cannot be used (not a whole number from 0 to 32767) names its card;
// an empty one is allowed and simply wins nothing. Empty when every value is usable or empty.
QString unusableValue(const GameMat& mat, const Deck& deck, int row, bool faceDown) {
    const int col = faceDown ? column::kDefense : column::kAttack;
    const QString text = mat.cardText(deck, row, col).trimmed();
    if (text.isEmpty() || mat.cardNumber(deck, row, col)) {
        return {};
    }
    return QStringLiteral("the %1 \"%2\" of the card \"%3\"")
        .arg(faceDown ? QStringLiteral("defence") : QStringLiteral("attack"), text,
             mat.cardText(deck, row, column::kName));
}

void tellUnusableValues(GameMat& mat, const QString& human, const QString& computer) {
    QStringList values{human, computer};
    values.removeAll(QString());
    if (!values.isEmpty()) {
        mat.dialogs.message(QStringLiteral("This battle has no outcome: %1 cannot be used. A card "
                                           "value must be a whole number from 0 to %2.")
                                .arg(values.join(QStringLiteral(" and ")))
                                .arg(carddb::kMaxCardValue));
    }
}

// One battle against computer slot j. False when a battle value is missing: the window has
// shown the battle, but nothing is destroyed and no life changes.
bool fight(GameMat& mat, int i, int j) {
    const QString humanUnusable = unusableValue(mat, mat.P1Deck, mat.P1MonsterRow[i],
                                                mat.isFaceDownP1(mat.P1PicMonsterZone[i]));
    const QString computerUnusable = unusableValue(mat, mat.P2Deck, mat.P2MonsterRow[j],
                                                   mat.isFaceDownP2(mat.P2PicMonsterZone[j]));
    SetBattleValues(mat, i, j);
    const BattleValue v1 = mat.P1MonsterAtk[i];
    const BattleValue v2 = mat.P2MonsterAtk[j];
    // The window is filled at every speed, so the cards it looks up are the same.
    const bool shown = showsBattles(mat);
    if (shown)
        battle::armForBattle(mat);
    fillBattleWindow(mat, i, j, v1, v2);
    if (shown)
        battle::showModal(mat);
    const bool comparable = v1 && v2;
    revealHuman(mat, i, comparable && *v1 > *v2);
    revealComputer(mat, j, comparable && *v1 < *v2);
    if (!comparable) {
        qCInfo(lcBattle) << "battle of slots" << i << j << "has no outcome: a value is missing";
        tellUnusableValues(mat, humanUnusable, computerUnusable);
        return false;
    }
    applyOutcome(mat, i, j, *v1, *v2);
    return true;
}

void finish(GameMat& mat) {
    for (Control* option : mat.P2OptAttack)
        option->setSelected(false);
    LogBattleLine(mat);
    CheckLifePoints(mat);
}

}  // namespace

void SetBattleValues(GameMat& mat, int humanSlot, int computerSlot) {
    const int h = checkedSlot(humanSlot);
    const int c = checkedSlot(computerSlot);
    setSideValues(mat, mat.P1Deck, mat.P1MonsterRow[h], mat.isFaceDownP1(mat.P1PicMonsterZone[h]),
                  mat.P1BattleText, mat.P1MonsterAtk[h]);
    setSideValues(mat, mat.P2Deck, mat.P2MonsterRow[c], mat.isFaceDownP2(mat.P2PicMonsterZone[c]),
                  mat.P2BattleText, mat.P2MonsterAtk[c]);
}

void P1CmdAttack_Click(GameMat& mat, int index) {
    const int i = checkedSlot(index);
    BattleForm& f = mat.frmBattle;
    // One battle at a time: the reveal pauses let input through. A window shown from the
    // fusion zone does not stop a battle: the battle takes it over.
    if (f.battleRunning) {
        qCInfo(lcBattle) << "attack of slot" << i << "ignored: a battle is running";
        return;
    }
    f.battleRunning = true;
    struct Release {
        bool& running;
        ~Release() { running = false; }
    } release{f.battleRunning};
    for (int j = 0; j < 5; ++j) {
        if (mat.P2OptAttack[j]->isSelected() && fight(mat, i, j))
            break;
    }
    finish(mat);
}

void humanAttack(GameMat& mat, int index) {
    if (!mat.DealReady) {
        qCInfo(lcBattle) << "attack of slot" << index << "ignored: not the human's move";
        return;
    }
    P1CmdAttack_Click(mat, index);
}

}  // namespace zarnok
