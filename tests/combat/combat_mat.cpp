#include "combat_mat.h"

#include <QObject>

#include "duel/game.h"
#include "engine/input.h"

namespace zarnok::test {

int RecordingDialogs::popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) {
    QStringList captions;
    for (const Control* item : items)
        captions.append((item->isChecked() ? QStringLiteral("*") : QString()) + item->caption());
    menus.append(QStringLiteral("%1 @ %2,%3")
                     .arg(captions.join(QStringLiteral(" | ")))
                     .arg(leftTwips)
                     .arg(topTwips));
    return menuChoices.isEmpty() ? -1 : menuChoices.takeFirst();
}

CombatMat::CombatMat()
    : random_(7), audio_(scheduler, [](const QString&) { return qint64{60000}; }) {
    scheduler.setFailureReporter([this](const QString& failure) { dialogs.message(failure); });
    mat_ = std::make_unique<GameMat>(Services{scheduler, random_, dialogs, audio_},
                                     QStringLiteral("/nowhere/"),
                                     QStringLiteral("/nowhere/KorinCards.zdb"));
    installGame(*mat_);
    for (int i = 0; i < 5; ++i) {
        for (Control* zone : {mat_->P1PicMonsterZone[i], mat_->P2PicMonsterZone[i]})
            zone->setPicture(mat_->PicMonsterRowEmpty->picture());
        mat_->P1PicMagicZone[i]->setPicture(mat_->PicMagicRowEmpty->picture());
    }
    // No drag is under way: the slots' picture reactions record no dropped card.
    mat_->DragRow = -1;
}

CombatMat::~CombatMat() = default;

int CombatMat::addCard(Deck& deck, const CardSpec& card) {
    CardRow row{};
    row[column::kName] = card.name;
    row[column::kAttack] = card.attack;
    row[column::kDefense] = card.defense;
    row[column::kType] = QStringLiteral("Warrior");
    deck.push_back(row);
    return static_cast<int>(deck.size()) - 1;
}

int CombatMat::putMonster(Deck& deck, MonsterTables tables, Control* zone, const Picture& back,
                          int slot, const CardSpec& card, bool faceDown) {
    const int row = addCard(deck, card);
    tables.rows[slot] = static_cast<qint16>(row);
    tables.values[slot] = mat_->cardNumber(deck, row, column::kAttack);
    zone->setPicture(faceDown ? back : Picture::face(card.name, {}));
    return row;
}

void CombatMat::placeHuman(int slot, const CardSpec& card, bool faceDown) {
    GameMat& m = *mat_;
    Control* zone = m.P1PicMonsterZone[slot];
    const int row = putMonster(m.P1Deck, {m.P1MonsterRow, m.P1MonsterAtk}, zone,
                               m.P1PicDeckZone->picture(), slot, card, faceDown);
    zone->setTooltip(m.monsterText(m.P1Deck, row));
    zone->setDrop(DropMode::None);
    m.P1CmdAttack[slot]->setEnabled(true);
    m.P1CmdAttack[slot]->setVisible(!faceDown);
}

void CombatMat::placeComputer(int slot, const CardSpec& card, bool faceDown) {
    GameMat& m = *mat_;
    Control* zone = m.P2PicMonsterZone[slot];
    const int row = putMonster(m.P2Deck, {m.P2MonsterRow, m.P2MonsterAtk}, zone,
                               m.P2PicDeckZone->picture(), slot, card, faceDown);
    zone->setTooltip(faceDown ? QStringLiteral("<Defence Mode>") : m.monsterText(m.P2Deck, row));
    m.P2OptAttack[slot]->setEnabled(true);
    m.P2OptAttack[slot]->show();
}

void CombatMat::placeMagic(int slot, const QString& name) {
    GameMat& m = *mat_;
    CardRow row{};
    row[column::kName] = name;
    row[column::kType] = QStringLiteral("Magic");
    m.P1Deck.push_back(row);
    m.P1MagicRow[slot] = static_cast<qint16>(m.P1Deck.size() - 1);
    m.P1PicMagicZone[slot]->setDrop(DropMode::None);
    m.P1PicMagicZone[slot]->setPicture(m.P1PicDeckZone->picture());
    m.P1CmdInitiate[slot]->setEnabled(true);
    m.P1CmdInitiate[slot]->hide();
}

bool CombatMat::click(Control* control) {
    return input::click(scheduler, *control);
}

bool CombatMat::doubleClick(Control* control) {
    return input::doubleClick(scheduler, *control);
}

bool CombatMat::rightClick(Control* control, int menuChoice) {
    dialogs.menuChoices.append(menuChoice);
    const bool delivered = input::mouseDown(scheduler, *control, 2);
    dialogs.menuChoices.clear();
    return delivered;
}

void CombatMat::attack(int humanSlot, int computerSlot) {
    click(mat_->P2OptAttack[computerSlot]);
    // Attacks by the computer's turn reach hidden buttons too; the routine is the same.
    scheduler.runEvent([this, humanSlot] { mat_->P1CmdAttack[humanSlot]->onClick(); });
}

std::shared_ptr<QStringList> CombatMat::watchCaption(Control* label) {
    auto seen = std::make_shared<QStringList>();
    QObject::connect(label, &Control::changed, label, [label, seen] {
        if (seen->isEmpty() || seen->last() != label->caption())
            seen->append(label->caption());
    });
    return seen;
}

}  // namespace zarnok::test
