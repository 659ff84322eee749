// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/slot_menus.h"

#include "combat/battle.h"
#include "duel/deck_loader.h"
#include "duel/game_mat.h"
#include "engine/platform.h"

namespace zarnok {

namespace {

constexpr int kRightButton = 2;

using MenuItems = std::array<Control*, 2>;

// One slot kind's menu: its two items (face up, face down), the button that gates the menu and
// follows the mode, and the row table that names the card.
struct SlotMenu {
    const MenuItems& items;
    Control* slot;
    Control* button;
    int row;
};

void mark(const MenuItems& items, int index) {
    items[0]->setChecked(index == 0);
    items[1]->setChecked(index == 1);
}

// Dismissing the menu keeps the preset marks, so the current mode is applied anew. A slot that
// holds no card has no menu, whatever its button says (Twin-Fang_Strike's end enables them all).
void runSlotMenu(GameMat& mat, const SlotMenu& menu, int button) {
    if (button != kRightButton || !menu.button->isEnabled() || GameMat::isEmptySlot(menu.slot))
        return;
    mark(menu.items, mat.isFaceDownP1(menu.slot) ? 1 : 0);
    const int choice = mat.dialogs.popupMenu(
        {menu.items[0], menu.items[1]}, menu.slot->left() + menu.slot->width(), menu.slot->top());
    if (choice >= 0)
        mark(menu.items, choice);
    if (menu.items[0]->isChecked()) {
        menu.slot->setPicture(cardPicture(mat, mat.P1Deck, menu.row));
        menu.button->show();
    } else {
        // The slot's picture reaction shows the button; defence mode and a hidden card hide it.
        menu.slot->setPicture(mat.P1PicDeckZone->picture());
        menu.button->hide();
    }
}

}  // namespace

void P1PicMonsterZone_MouseDown(GameMat& mat, int slot, int button) {
    runSlotMenu(mat,
                {mat.mnuMonsterOpt, mat.P1PicMonsterZone[slot], mat.P1CmdAttack[slot],
                 mat.P1MonsterRow[slot]},
                button);
}

void P1PicMagicZone_MouseDown(GameMat& mat, int slot, int button) {
    runSlotMenu(
        mat,
        {mat.mnuMagicOpt, mat.P1PicMagicZone[slot], mat.P1CmdInitiate[slot], mat.P1MagicRow[slot]},
        button);
}

void P1PicMonsterZone_Click(GameMat& mat, int slot) {
    if (mat.P1CmdAttack[slot]->isVisible())
        humanAttack(mat, slot);
}

void installSlotMenus(GameMat& mat) {
    GameMat* m = &mat;
    for (int i = 0; i < 5; ++i) {
        mat.P1PicMonsterZone[i]->onMouseDown = [m, i](int button) {
            P1PicMonsterZone_MouseDown(*m, i, button);
        };
        mat.P1PicMagicZone[i]->onMouseDown = [m, i](int button) {
            P1PicMagicZone_MouseDown(*m, i, button);
        };
        mat.P1PicMonsterZone[i]->onClick = [m, i] { P1PicMonsterZone_Click(*m, i); };
        mat.P1PicMonsterZone[i]->onDblClick = [m, i] { P1PicMonsterZone_Click(*m, i); };
    }
}

}  // namespace zarnok
