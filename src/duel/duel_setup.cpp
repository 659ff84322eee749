// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/duel_setup.h"

#include <QStringList>

#include "duel/game_mat.h"
#include "duel/turn_cycle.h"
#include "duel/turn_phase.h"

namespace zarnok {

namespace {

constexpr int kEnterKey = 13;

}  // namespace

// Built once, on the first call; the order of the names is the order of the pictures, so picture i
// fills in names[i].
const QStringList& characterNames() {
    static const QStringList names = {QStringLiteral("Halvard"), QStringLiteral("Mirel"),
                                      QStringLiteral("Korin"), QStringLiteral("Dorran"),
                                      QStringLiteral("Sevrik")};
    return names;
}

void setDuelistName(GameMat& mat, const QString& name) {
    mat.DuelistName = name;
    mat.LabP1Name->setCaption(name + QLatin1Char(':'));
}

void ImgGreetPick_Click(GameMat& mat, int index) {
    // The bound is the list's own size, so a negative index or one past the last name changes
    // nothing.
    if (index >= 0 && index < characterNames().size()) {
        mat.TxtDuelistName->setText(characterNames()[index]);
    }
}

void Command1_Click(GameMat& mat) {
    // A name of blanks only would leave the mat, the greeting and the statistics nameless.
    if (mat.TxtDuelistName->text().trimmed().isEmpty())
        mat.TxtDuelistName->setText(kDefaultDuelistName);
    // The box is read again after the default may have been filled in, so the mat's name and the
    // heading agree. Only a name of blanks alone is replaced; a name with blanks around it is kept
    // as typed.
    setDuelistName(mat, mat.TxtDuelistName->text());
    mat.PicEnterName->hide();
    mat.PicEnterName->setEnabled(false);
    // CmdContinue_Click returns at once while this is false.
    mat.DealReady = true;
}

void TxtDuelistName_KeyDown(GameMat& mat, int keyCode) {
    if (keyCode == kEnterKey) {
        Command1_Click(mat);
    }
}

void SelectAllText(Control& focused) {
    if (!focused.text().isEmpty()) {
        // Selecting from 0 over the text's whole length covers every character, so the next key
        // typed replaces them all.
        focused.select(0, static_cast<int>(focused.text().size()));
    }
}

void LogBattleLine(GameMat& mat) {
    static const QString versus = QStringLiteral(" <--Versus--> ");
    static const QString gap = QStringLiteral("  ");
    // Outside the computer's turn the human attacks, so his heading and card come first; on the
    // computer's turn the order flips.
    if (mat.Turn != TurnPhase::ComputerTurn) {
        mat.LstBattleLog->addItem(mat.LabP1Name->caption() + gap + mat.P1BattleText + versus +
                                  mat.P2BattleText);
    } else {
        mat.LstBattleLog->addItem(mat.LabP2Name->caption() + gap + mat.P2BattleText + versus +
                                  mat.P1BattleText);
    }
    // The new line is always the last one, and the list holds at least it, so the index is never
    // below 0.
    mat.LstBattleLog->setListIndex(static_cast<int>(mat.LstBattleLog->items().size()) - 1);
}

void installDuelSetup(GameMat& mat) {
    // The 5 matches the five pictures and the five character names. Each handler holds the mat by
    // reference, so the mat must outlive them.
    for (int i = 0; i < 5; ++i) {
        mat.ImgGreetPick[i]->onClick = [&mat, i] { ImgGreetPick_Click(mat, i); };
    }
    mat.Command1->onClick = [&mat] { Command1_Click(mat); };
    mat.TxtDuelistName->onKeyPress = [&mat](int keyCode) { TxtDuelistName_KeyDown(mat, keyCode); };
    mat.TxtDuelistName->onGotFocus = [&mat] { SelectAllText(*mat.TxtDuelistName); };
}

}  // namespace zarnok
