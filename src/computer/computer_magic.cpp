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

constexpr int kCasketDiscards = 3;

void computerPlayDirect(GameMat& mat, int slot, const char* cardName) {
    RevealComputerMagic(mat, slot);
    changeLifePoints(mat, *findDirectEffect(QLatin1String(cardName)), Caster::Computer);
    // No end check here: the next battle's check finds a duelist at 0 or below, so a card that
    // follows in the scan may still lift him back.
    discardComputerMagic(mat, slot, LogSelect::Yes);
}

int findCasket(const GameMat& mat) {
    for (int s = 0; s < 5; ++s) {
        if (!GameMat::isEmptySlot(mat.P2PicMagicZone[s]) &&
            mat.cardText(mat.P2Deck, mat.P2MagicRow[s], column::kName) ==
                QLatin1String("The_Merry_Casket")) {
            return s;
        }
    }
    return -1;
}

void discardHandCard(GameMat& mat, int k) {
    mat.scheduler.pause(timings::kCasketDiscard);
    mat.P2PicGraveyard->setPicture(mat.P2PicCard[k]->picture());
    addLogLine(mat, QStringLiteral("Computer Moving to Graveyard: ") + mat.P2PicCard[k]->tooltip(),
               LogSelect::Yes);
    mat.P2PicCard[k]->setPicture(Picture::none());
}

void discardCasket(GameMat& mat, int s) {
    Control* slot = mat.P2PicMagicZone[s];
    mat.P2PicGraveyard->setPicture(slot->picture());
    slot->setPicture(mat.PicMagicRowEmpty->picture());
    addLogLine(mat, QStringLiteral("Computer Discarding:  ") + slot->tooltip(), LogSelect::Yes);
    slot->setTooltip(QStringLiteral("<Empty>"));
}

}  // namespace

void ComputerPlayEmberfall(GameMat& mat, int slot) {
    computerPlayDirect(mat, slot, "Emberfall");
}

void ComputerPlayStormcall(GameMat& mat, int slot) {
    computerPlayDirect(mat, slot, "Stormcall");
}

void ComputerPlayAzureTonic(GameMat& mat, int slot) {
    computerPlayDirect(mat, slot, "Azure Tonic");
}

void ComputerPlayMerryCasket(GameMat& mat) {
    const int s = findCasket(mat);
    if (s < 0) {
        return;
    }
    RevealComputerMagic(mat, s);
    int discarded = 0;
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
