// SPDX-License-Identifier: GPL-3.0-or-later

#include "magic/activation.h"

#include "duel/game_end.h"
#include "duel/game_mat.h"
#include "magic/battle_log.h"
#include "magic/direct_effects.h"
#include "magic/mass_effects.h"
#include "magic/selection_modes.h"

#include <QLoggingCategory>

#include <array>

// Ignored activations are logged at debug level under this category.
Q_LOGGING_CATEGORY(lcMagic, "zarnok.magic")

namespace zarnok {

namespace {

using MagicPlay = void (*)(GameMat& mat, int slot);

// What each magic card does when the human plays it, in the order of `MagicCard`.
constexpr std::array<MagicPlay, 7> kEffectTable{{
    [](GameMat& mat, int slot) { PlayUmbralPit(mat, slot, Caster::Human); },
    StartMerryCasket,
    StartTwinFangStrike,
    PlayEmberfall,
    [](GameMat& mat, int slot) { PlayHandPurge(mat, slot, Caster::Human); },
    PlayStormcall,
    PlayAzureTonic,
}};

bool selectionPanelOpen(const GameMat& mat) {
    // Either panel being visible means another card's choice is still open.
    return mat.PicMerryCasket->isVisible() || mat.PicTwinFangAtk->isVisible();
}

// DealReady is false for exactly as long as the activation runs, also when it fails.
class ActivationGuard {
public:
    // A click arriving during the effect's pauses finds DealReady false and is ignored; the
    // destructor sets it back on every exit, exceptions included.
    explicit ActivationGuard(GameMat& mat) : mat_(mat) { mat_.DealReady = false; }
    ~ActivationGuard() { mat_.DealReady = true; }
    ActivationGuard(const ActivationGuard&) = delete;
    ActivationGuard& operator=(const ActivationGuard&) = delete;

private:
    GameMat& mat_;
};

void playDirectEffect(GameMat& mat, int slot, MagicCard card) {
    // Life points change first, the card then goes to the graveyard, and CheckLifePoints judges
    // the new totals.
    changeLifePoints(mat, *findDirectEffect(card), Caster::Human);
    discardActivatedCard(mat, slot);
    CheckLifePoints(mat);
}

}  // namespace

void P1CmdInitiate_Click(GameMat& mat, int slot) {
    // A battle's pauses let input through: an effect then would sweep the slots it fights on.
    if (!mat.DealReady || selectionPanelOpen(mat) || mat.frmBattle.battleRunning) {
        qCDebug(lcMagic) << "activation of slot" << slot << "ignored: another action runs";
        return;
    }
    ActivationGuard guard(mat);
    // The slot's row in the human's deck names the card.
    const QString name = mat.cardText(mat.P1Deck, mat.P1MagicRow[slot], column::kName);
    if (const auto card = magicCardNamed(name)) {
        // The index is the MagicCard value, so kEffectTable must keep MagicCard's order.
        kEffectTable[static_cast<size_t>(*card)](mat, slot);
        return;
    }
    // A card with no known name is still discarded; setting the tooltip after the discard replaces
    // the one copied from the slot.
    discardActivatedCard(mat, slot);
    mat.P1PicGraveyard->setTooltip(kNoCardFunction);
}

void PlayEmberfall(GameMat& mat, int slot) {
    playDirectEffect(mat, slot, MagicCard::Emberfall);
}

void PlayStormcall(GameMat& mat, int slot) {
    playDirectEffect(mat, slot, MagicCard::Stormcall);
}

void PlayAzureTonic(GameMat& mat, int slot) {
    playDirectEffect(mat, slot, MagicCard::AzureTonic);
}

void discardActivatedCard(GameMat& mat, int slot) {
    Control* magicSlot = mat.P1PicMagicZone[slot];
    // The graveyard takes the slot's picture and tooltip before the slot is shown empty, and its
    // button is disabled and hidden so it cannot be activated again.
    mat.P1PicGraveyard->setPicture(magicSlot->picture());
    mat.P1PicGraveyard->setTooltip(magicSlot->tooltip());
    magicSlot->setPicture(mat.PicMagicRowEmpty->picture());
    mat.P1CmdInitiate[slot]->setEnabled(false);
    mat.P1CmdInitiate[slot]->hide();
}

void logAndDiscardActivatedCard(GameMat& mat, int slot) {
    // The log line joins the player's name and the slot's tooltip, read before the discard, with
    // LogSelect::No.
    addLogLine(mat,
               mat.LabP1Name->caption() + QStringLiteral(" Discarding:  ") +
                   mat.P1PicMagicZone[slot]->tooltip(),
               LogSelect::No);
    discardActivatedCard(mat, slot);
}

}  // namespace zarnok
