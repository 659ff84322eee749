// SPDX-License-Identifier: GPL-3.0-or-later

#include "magic/mass_effects.h"

#include "duel/game_mat.h"
#include "duel/turn_cycle.h"
#include "engine/scheduler.h"
#include "engine/timings.h"
#include "magic/activation.h"
#include "magic/battle_log.h"
#include "magic/computer_reveal.h"

namespace zarnok {

namespace {

// The human's card takes the activation path, which logs and discards it. The computer's discard
// line uses LogSelect::No, so the log view does not jump to it.
void discardPlayedCard(GameMat& mat, int slot, Caster caster) {
    if (caster == Caster::Human) {
        logAndDiscardActivatedCard(mat, slot);
    } else {
        discardComputerMagic(mat, slot, LogSelect::No);
    }
}

// A graveyard takes the card's picture first, then its description.
void toGraveyard(Control* graveyard, const Control* from) {
    graveyard->setPicture(from->picture());
    graveyard->setTooltip(from->tooltip());
}

// The duelist's name comes from the human's name label. For example, the human sweeping a computer
// monster gives name + " Moving Computer's card to Graveyard: " + tooltip.
QString umbralLine(const GameMat& mat, Caster caster, bool humanMonster, const QString& text) {
    const QString duelist = mat.LabP1Name->caption();
    if (caster == Caster::Human) {
        return duelist +
               (humanMonster ? QStringLiteral(" Moving its card to Graveyard: ")
                             : QStringLiteral(" Moving Computer's card to Graveyard: ")) +
               text;
    }
    return humanMonster ? QStringLiteral("Computer Moving ") + duelist +
                              QStringLiteral("'s card to Graveyard: ") + text
                        : QStringLiteral("Computer Moving it's card to Graveyard: ") + text;
}

// The human draws as many cards as he lost, into the first empty slots, as his deal does.
void redrawHumanHand(GameMat& mat, int count) {
    // count limits the draws to the number of cards purged. Occupied slots are skipped, and a
    // failed deal stops any further drawing.
    for (int i = 0; i < 5 && count > 0; ++i) {
        if (GameMat::hasPicture(mat.P1PicCard[i])) {
            continue;
        }
        --count;
        if (!dealHumanCard(mat, i)) {
            return;
        }
    }
}

}  // namespace

void sweepMonster(GameMat& mat, int i, Caster caster, bool human) {
    Control* slot = human ? mat.P1PicMonsterZone[i] : mat.P2PicMonsterZone[i];
    // Only an occupied slot reaches the graveyard and the log. Its tooltip is read before the
    // picture reset, which happens either way.
    if (!(slot->picture() == mat.PicMonsterRowEmpty->picture())) {
        toGraveyard(human ? mat.P1PicGraveyard : mat.P2PicGraveyard, slot);
        addLogLine(mat, umbralLine(mat, caster, human, slot->tooltip()), LogSelect::Yes);
    }
    slot->setPicture(mat.PicMonsterRowEmpty->picture());
    // The human's slot has an attack button and the computer's an option control. Only the option
    // control is also deselected.
    Control* control = human ? mat.P1CmdAttack[i] : mat.P2OptAttack[i];
    control->setEnabled(false);
    control->hide();
    if (!human) {
        control->setSelected(false);
    }
}

void PlayUmbralPit(GameMat& mat, int slot, Caster caster) {
    if (caster == Caster::Computer) {
        RevealComputerMagic(mat, slot);
    }
    // In each row the human's monster is swept before the computer's, with a pause after every row
    // so the sweep shows row by row.
    for (int i = 0; i < 5; ++i) {
        sweepMonster(mat, i, caster, true);
        sweepMonster(mat, i, caster, false);
        mat.scheduler.pause(timings::kUmbralPitRow);
    }
    discardPlayedCard(mat, slot, caster);
}

void PlayHandPurge(GameMat& mat, int slot, Caster caster) {
    // Only the human's cards are counted, since only the human redraws. For example, three cards
    // in hand give 3 draws into the first three empty slots.
    int discarded = 0;
    if (caster == Caster::Computer) {
        RevealComputerMagic(mat, slot);
    }
    for (int i = 0; i < 5; ++i) {
        if (GameMat::hasPicture(mat.P1PicCard[i])) {
            ++discarded;
            toGraveyard(mat.P1PicGraveyard, mat.P1PicCard[i]);
            mat.P1PicCard[i]->setPicture(Picture::none());
            // Only the human's discards pause. The computer's cards go at once.
            mat.scheduler.pause(timings::kHandPurgeCard);
        }
        if (GameMat::hasPicture(mat.P2PicCard[i])) {
            toGraveyard(mat.P2PicGraveyard, mat.P2PicCard[i]);
            mat.P2PicCard[i]->setPicture(Picture::none());
        }
    }
    discardPlayedCard(mat, slot, caster);
    redrawHumanHand(mat, discarded);
}

}  // namespace zarnok
