// SPDX-License-Identifier: GPL-3.0-or-later

#include "magic/computer_reveal.h"

#include "duel/deck_loader.h"
#include "duel/game_mat.h"
#include "engine/scheduler.h"
#include "engine/timings.h"

namespace zarnok {

void RevealComputerMagic(GameMat& mat, int slot) {
    // P2MagicRow maps the slot to the card's row in the computer's deck table. The name and the
    // description are both read from that row.
    const int row = mat.P2MagicRow[slot];
    const QString name = mat.cardText(mat.P2Deck, row, column::kName);
    mat.P2PicMagicZone[slot]->setPicture(ShowCardPicture(mat, name));
    // discardComputerMagic later copies this tooltip (name, "  Magic: ", description) into the
    // graveyard and the log line.
    mat.P2PicMagicZone[slot]->setTooltip(name + QStringLiteral("  Magic: ") +
                                         mat.cardText(mat.P2Deck, row, column::kDescription));
    // The pause gives the human time to read the card before its effect runs.
    mat.scheduler.pause(timings::kRevealMagic);
}

void discardComputerMagic(GameMat& mat, int slot, LogSelect select) {
    Control* magicSlot = mat.P2PicMagicZone[slot];
    addLogLine(mat, QStringLiteral("Computer Discarding:  ") + magicSlot->tooltip(), select);
    mat.P2PicGraveyard->setPicture(magicSlot->picture());
    mat.P2PicGraveyard->setTooltip(magicSlot->tooltip());
    // Only the picture is reset, so the emptied slot still carries the card's tooltip.
    magicSlot->setPicture(mat.PicMagicRowEmpty->picture());
}

}  // namespace zarnok
