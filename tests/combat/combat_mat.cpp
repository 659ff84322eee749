// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat_mat.h"

#include <QObject>

#include "engine/input.h"

namespace zarnok::test {

namespace {

// Appends one monster row of type "Warrior" and returns its index, the deck's size less one. The
// values go in unchecked, so a missing or non-number attack or defence reaches the battle as
// given, and each call adds a new row even for a repeated name.
int addCard(Deck& deck, const CardSpec& card) {
    CardRow row{};
    row[column::kName] = card.name;
    row[column::kAttack] = card.attack;
    row[column::kDefense] = card.defense;
    row[column::kType] = QStringLiteral("Warrior");
    deck.push_back(row);
    return static_cast<int>(deck.size()) - 1;
}

}  // namespace

// Both sides' monster slots start with the empty-monster picture, and the human's magic slots
// start with the empty-magic picture, so a slot a test does not fill reads as empty.
CombatMat::CombatMat() {
    for (int i = 0; i < 5; ++i) {
        for (Control* zone : {mat.P1PicMonsterZone[i], mat.P2PicMonsterZone[i]})
            zone->setPicture(mat.PicMonsterRowEmpty->picture());
        mat.P1PicMagicZone[i]->setPicture(mat.PicMagicRowEmpty->picture());
    }
    // No drag is under way: the slots' picture reactions record no dropped card. It is the
    // human's move.
    mat.DragRow = -1;
    mat.DealReady = true;
}

// MonsterTables holds references, so writing rows and values through the by-value argument fills
// that side's own tables on the mat. The attack stored in values is read back from the deck row
// just added.
int CombatMat::putMonster(Deck& deck, MonsterTables tables, Control* zone, const Picture& back,
                          int slot, const CardSpec& card, bool faceDown) {
    const int row = addCard(deck, card);
    tables.rows[slot] = static_cast<qint16>(row);
    tables.values[slot] = mat.cardNumber(deck, row, column::kAttack);
    zone->setPicture(faceDown ? back : Picture::face(card.name, {}));
    return row;
}

// The human's tooltip shows the full card text even face down, and the slot stops accepting drops.
// The attack button is enabled in either mode but visible only face up.
void CombatMat::placeHuman(int slot, const CardSpec& card, bool faceDown) {
    Control* zone = mat.P1PicMonsterZone[slot];
    const int row = putMonster(mat.P1Deck, {mat.P1MonsterRow, mat.P1MonsterAtk}, zone,
                               mat.P1PicDeckZone->picture(), slot, card, faceDown);
    zone->setTooltip(mat.monsterText(mat.P1Deck, row));
    zone->setDrop(DropMode::None);
    mat.P1CmdAttack[slot]->setEnabled(true);
    mat.P1CmdAttack[slot]->setVisible(!faceDown);
}

// The attack option is enabled and shown in either mode, so the human can target a face-down
// monster whose values its tooltip hides.
void CombatMat::placeComputer(int slot, const CardSpec& card, bool faceDown) {
    Control* zone = mat.P2PicMonsterZone[slot];
    const int row = putMonster(mat.P2Deck, {mat.P2MonsterRow, mat.P2MonsterAtk}, zone,
                               mat.P2PicDeckZone->picture(), slot, card, faceDown);
    zone->setTooltip(faceDown ? QStringLiteral("<Defence Mode>")
                              : mat.monsterText(mat.P2Deck, row));
    mat.P2OptAttack[slot]->setEnabled(true);
    mat.P2OptAttack[slot]->show();
}

void CombatMat::placeMagic(int slot, const QString& name) {
    CardRow row{};
    row[column::kName] = name;
    row[column::kType] = QStringLiteral("Magic");
    mat.P1Deck.push_back(row);
    mat.P1MagicRow[slot] = static_cast<qint16>(mat.P1Deck.size() - 1);
    mat.P1PicMagicZone[slot]->setDrop(DropMode::None);
    mat.P1PicMagicZone[slot]->setPicture(mat.P1PicDeckZone->picture());
    mat.P1CmdInitiate[slot]->setEnabled(true);
    mat.P1CmdInitiate[slot]->hide();
}

bool CombatMat::click(Control* control) {
    return input::click(time, *control);
}

bool CombatMat::doubleClick(Control* control) {
    return input::doubleClick(time, *control);
}

// The menu choice is queued before the press so that a menu the press opens can take it. It is
// cleared afterwards so an unused choice cannot answer a later menu.
bool CombatMat::rightClick(Control* control, int menuChoice) {
    dialogs.menuChoices.append(menuChoice);
    const bool delivered = input::mouseDown(time, *control, 2);
    dialogs.menuChoices.clear();
    return delivered;
}

void CombatMat::attack(int humanSlot, int computerSlot) {
    click(mat.P2OptAttack[computerSlot]);
    // Attacks by the computer's turn reach hidden buttons too; the routine is the same.
    time.runEvent([this, humanSlot] { mat.P1CmdAttack[humanSlot]->onClick(); });
}

// Only changes that alter the caption are recorded, and the caption held before the first change
// is not. The shared list outlives this call for the caller, and the connection ends with the
// label.
std::shared_ptr<QStringList> CombatMat::watchCaption(Control* label) {
    auto seen = std::make_shared<QStringList>();
    QObject::connect(label, &Control::changed, label, [label, seen] {
        if (seen->isEmpty() || seen->last() != label->caption())
            seen->append(label->caption());
    });
    return seen;
}

}  // namespace zarnok::test
