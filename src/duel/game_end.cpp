// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/game_end.h"

#include "duel/game_mat.h"
#include "duel/mat_setup.h"
#include "duel/statistics.h"
#include "duel/turn_cycle.h"
#include "duel/turn_phase.h"
#include "engine/input.h"

namespace zarnok {

namespace {

void raiseScore(Control* score) {
    GameMat::setNumber(score, GameMat::number(score) + 1);
}

void playResult(GameMat& mat, Control* movie, bool shown, const char* file) {
    movie->setFile(mat.AppDir + QLatin1String(file));
    movie->setVisible(shown);
    movie->setPlaying(shown);
}

// The game counts once in the statistics, when the dialog opens.
QString recordGame(GameMat& mat, bool won) {
    if (!mat.recordGame || mat.windowClosed)
        return {};
    const qint64 margin = mat.P1Life.points - mat.P2Life.points;
    return mat.recordGame({mat.DuelistName, mat.OpponentInPlay}, won, margin);
}

// The dialog's load: only when it opens, so a later check while it is open changes nothing.
void loadGameEnd(GameMat& mat) {
    GameEndForm& dialog = mat.frmGameEnd;
    mat.Game_Mat->setEnabled(false);
    dialog.LabMessage1->setCaption(QStringLiteral("Hello ") + mat.LabP1Name->caption());
    const bool won = mat.P1Life.points > 0;
    playResult(mat, dialog.imgWin, won, "win.gif");
    playResult(mat, dialog.imgLose, !won, "lose.gif");
    dialog.LabMessage2->setCaption(
        won ? QStringLiteral("Congratulations!  You won this battle.  You are a master duelist.  "
                             "Do you want to continue?")
            : QStringLiteral("It looks like you have lost this one.  Do not despare.  "
                             "Do you want to continue?"));
    dialog.LabStatistics->setCaption(recordGame(mat, won));
    dialog.window->show();
}

void clearForNextGame(GameMat& mat) {
    mat.Game_Mat->setEnabled(true);
    Clear_GameMat(mat);
    mat.LstBattleLog->clearItems();
    setTurnPhase(mat, TurnPhase::BeforeDeal);
    mat.frmGameEnd.imgWin->setPlaying(false);
    mat.frmGameEnd.imgLose->setPlaying(false);
    mat.frmGameEnd.window->hide();
}

}  // namespace

void CheckLifePoints(GameMat& mat) {
    const bool humanDown = mat.P1Life.points <= 0;
    const bool computerDown = mat.P2Life.points <= 0;
    // One game, one point: the rest of a computer turn runs on while the dialog is open, and
    // its further battles find the same lost game again.
    if ((!humanDown && !computerDown) || mat.frmGameEnd.window->isVisible()) {
        return;
    }
    raiseScore(humanDown ? mat.LabP2Score : mat.LabP1Score);
    mat.closeSelectionModes();
    loadGameEnd(mat);
}

bool isGameDecided(const GameMat& mat) {
    return mat.frmGameEnd.window->isVisible();
}

// The computer's turn that ended the game plays on to its end (the dialog does not stop it);
// clearing the mat under it would start the next game half dealt. "Continue" waits for it.
void CmdContinue_Click(GameMat& mat) {
    if (!mat.DealReady)
        return;
    clearForNextGame(mat);
}

void startNewDuel(GameMat& mat) {
    clearForNextGame(mat);
    mat.frmBattle.window->hide();
    mat.LabP1Score->setCaption(QStringLiteral("0"));
    mat.LabP2Score->setCaption(QStringLiteral("0"));
    reloadDecks(mat);
}

void CmdQuit_Click(GameMat& mat) {
    if (mat.quitProgram) {
        mat.quitProgram();
    }
}

void closeMainWindow(GameMat& mat) {
    mat.windowClosed = true;
    input::close(mat.scheduler, *mat.Game_Mat);
}

void installGameEnd(GameMat& mat) {
    mat.frmGameEnd.CmdContinue->onClick = [&mat] { CmdContinue_Click(mat); };
    mat.frmGameEnd.CmdQuit->onClick = [&mat] { CmdQuit_Click(mat); };
}

}  // namespace zarnok
