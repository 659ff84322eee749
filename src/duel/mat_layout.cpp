// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/mat_layout.h"

#include "duel/duel_setup.h"
#include "duel/game_mat.h"
#include "duel/turn_phase.h"

namespace zarnok {

namespace {

// One control's left, top, width and height, as place applies them.
struct Place {
    Control* control;
    int left, top, width, height;
};

// A row of five slots: slot i stands at left0 + step * i.
void placeRow(const Row5& row, int left0, int step, int top, int width, int height) {
    // For example, P1PicCard with left0 2280 and step 1200 puts slot 4 at 2280 + 4800 = 7080.
    for (int i = 0; i < 5; ++i) {
        row[i]->setGeometry(left0 + step * i, top, width, height);
    }
}

void place(std::initializer_list<Place> places) {
    for (const Place& p : places) {
        p.control->setGeometry(p.left, p.top, p.width, p.height);
    }
}

// The four zone rows share one column grid, lefts 1680 to 7680 in steps of 1500. From top to
// bottom they are the computer's magic (240), the computer's monsters (2280), the human's monsters
// (4440) and the human's magic (6480). Each button row uses the same step, shifted 120 to the
// right of the zones.
void layoutMat(GameMat& m) {
    m.Game_Mat->setGeometry(0, 0, kMatWidth, kMatHeight);
    placeRow(m.P2PicMagicZone, 1680, 1500, 240, kSlotWidth, kSlotHeight);
    placeRow(m.P2PicMonsterZone, 1680, 1500, 2280, kSlotWidth, kSlotHeight);
    placeRow(m.P1PicMonsterZone, 1680, 1500, 4440, kSlotWidth, kSlotHeight);
    placeRow(m.P1PicMagicZone, 1680, 1500, 6480, kSlotWidth, kSlotHeight);
    // The computer's attack options (top 3840) and the human's attack buttons (top 4200) lie
    // between the two monster rows; the initiate buttons (top 8040) lie under the human's magic
    // row.
    placeRow(m.P2OptAttack, 1800, 1500, 3840, 855, 255);
    placeRow(m.P1CmdAttack, 1800, 1500, 4200, 855, 255);
    placeRow(m.P1CmdInitiate, 1800, 1500, 8040, 855, 255);
    placeRow(m.P1PicCard, 2280, 1200, 8400, kSlotWidth, kSlotHeight);
    placeRow(m.P2PicCard, 360, 1320, 240, kSlotWidth, kSlotHeight);
    const int w = kSlotWidth, h = kSlotHeight;
    // The side zones stand in two columns. Left 240 holds the computer's deck and graveyard; left
    // 9240 holds its fusion and field zones and the human's graveyard and deck. Each sits on the
    // same tops as the zone rows. PicMonsterRowEmpty, PicMagicRowEmpty, DBPicture and Text1 sit at
    // the origin, and designMatTexts hides them. ImgMusicOn and ImgMusicOff take the same place,
    // with ImgMusicOff hidden at first.
    place({
        {m.FrmComHand, 1440, 120, 7080, 2040},
        {m.P2PicDeckZone, 240, 240, w, h},
        {m.P2PicGraveyard, 240, 2280, w, h},
        {m.P2PicFusionZone, 9240, 240, w, h},
        {m.P2PicFieldZone, 9240, 2280, w, h},
        {m.P1PicGraveyard, 9240, 4440, w, h},
        {m.P1PicDeckZone, 9240, 6480, w, h},
        {m.PicMonsterRowEmpty, 0, 0, w, h},
        {m.PicMagicRowEmpty, 0, 0, w, h},
        {m.DBPicture, 0, 0, w, h},
        {m.Text1, 0, 0, 1095, 285},
        {m.LabP2Name, 120, 4440, 1440, 300},
        {m.P2LabLifePts, 120, 4800, 1440, 420},
        {m.LabP2Score, 120, 5340, 1440, 300},
        {m.LabP1Name, 120, 6480, 1440, 300},
        {m.P1LabLifePts, 120, 6840, 1440, 420},
        {m.LabP1Score, 120, 7380, 1440, 300},
        {m.LabCardDesc, 10560, 240, 3720, 900},
        {m.ShpCardBorder, 1560, 4320, 1335, 1815},
        {m.LstBattleLog, 10560, 5400, 3720, 2760},
        {m.P1CmdDeal, 10560, 8520, 2160, 615},
        {m.CmdMusicPlay, 12840, 8520, 540, 300},
        {m.CmdMusicClose, 12840, 8835, 540, 300},
        {m.ImgMusicOn, 13560, 8520, 480, 480},
        {m.ImgMusicOff, 13560, 8520, 480, 480},
    });
}

void layoutPanels(GameMat& m) {
    place({
        {m.PicEnterName, 2160, 2040, 6000, 4080},
        {m.ImgGreeting, 240, 180, 5520, 900},
        {m.FraDuelistName, 240, 2760, 3480, 840},
        {m.TxtDuelistName, 120, 300, 3240, 375},
        {m.Command1, 3960, 2940, 1800, 555},
        {m.PicMerryCasket, 3000, 3480, 4515, 1380},
        {m.FraMerryCasket, 60, 0, 4395, 1320},
        {m.LabCasketText, 120, 240, 2880, 960},
        {m.CmdCasketDone, 3120, 720, 1080, 375},
        {m.PicTwinFangAtk, 3120, 3240, 4875, 1620},
        {m.FraTwinFang, 60, 0, 4755, 1560},
        {m.LabFangText1, 120, 240, 3240, 600},
        {m.LabFangText2, 120, 840, 3240, 600},
        {m.CmdFangCancel, 3480, 840, 1080, 375},
    });
    // Each greeting pick is 1020 wide and placed every 1140, leaving a gap of 120. Pick 4 starts
    // at 240 + 4560 = 4800 and ends at 5820, inside PicEnterName's width of 6000.
    for (int i = 0; i < 5; ++i) {
        m.ImgGreetPick[i]->setGeometry(240 + 1140 * i, 1200, 1020, 1380);
    }
    // Both rows of three 255-wide squares step by 360. Shape1 stands at 3240, 3600 and 3960, and
    // Shape2 at 3600, 3960 and 4320, so each Shape2 stands one step right of the Shape1 of the
    // same index.
    for (int i = 0; i < 3; ++i) {
        m.Shape1[i]->setGeometry(3240 + 360 * i, 240, 255, 255);
        m.Shape2[i]->setGeometry(3600 + 360 * i, 240, 255, 255);
    }
}

// Reached only through applyBattleFormDesign, which runs it before designBattleForm. This lets the
// battle window be set back to its design apart from the rest of the mat.
void layoutBattleForm(BattleForm& f) {
    // Everything the sequence moves in later starts outside the visible 3690 x 3780 area.
    const int out = 4200;
    place({
        {f.window, 0, 0, 3690, 3780},
        {f.LabP1BattleName, 240, 180, 1560, 300},
        {f.LabP2BattleName, 1890, 180, 1560, 300},
        {f.P1BattleCard, 525, 600, kSlotWidth, kSlotHeight},
        {f.P2BattleCard, 2040, 600, kSlotWidth, kSlotHeight},
        {f.LblP1BattleCardName, 360, 2520, 1335, 1095},
        {f.LblP2BattleCardName, 1920, 2520, 1335, 1095},
        {f.LblP1AttackValue, out, 120, 1335, 255},
        {f.LblP2AttackValue, out, 420, 1335, 255},
        {f.LblP1LifePoints, out, 720, 1335, 255},
        {f.LblP2LifePoints, out, 1020, 1335, 255},
        {f.LblP1LP, out, 1320, 1335, 255},
        {f.LblP2LP, out, 1620, 1335, 255},
        {f.LblP1NewLifePoints, out, 1920, 1335, 255},
        {f.LblP2NewLifePoints, out, 2220, 1335, 255},
        {f.AniGif, out, 2520, 1620, 1380},
        {f.Command3, out, 4000, 1095, 375},
        {f.Command1, out, 4500, 1095, 375},
    });
    // All four flames start on one spot outside the visible area, 900 square at top 3000.
    for (Control* flame : f.AnimatedGif1) {
        flame->setGeometry(out, 3000, 900, 900);
    }
}

// The game-end dialog's layout. imgWin and imgLose take the same place, a 1800 square at 240, 300.
void layoutGameEndForm(GameEndForm& f) {
    place({
        {f.window, 0, 0, 6480, 3960},
        {f.Frame1, 120, 60, 6240, 3780},
        {f.LabMessage1, 2280, 300, 3720, 420},
        {f.LabMessage2, 2280, 840, 3720, 1800},
        {f.imgWin, 240, 300, 1800, 1800},
        {f.imgLose, 240, 300, 1800, 1800},
        {f.CmdContinue, 2280, 2940, 1560, 495},
        {f.CmdQuit, 4200, 2940, 1560, 495},
        {f.LabStatistics, 240, 2220, 1920, 1440},
    });
}

// Sets the mat's starting look: captions, tooltips, pictures, drag and drop modes, and which
// controls are hidden. applyDesign calls it after all the layouts.
void designMatTexts(GameMat& m) {
    m.Game_Mat->setCaption(QStringLiteral(" My Zarnok! Game"));
    for (int i = 0; i < 5; ++i) {
        for (Control* zone : {m.P1PicMonsterZone[i], m.P2PicMonsterZone[i], m.P1PicMagicZone[i],
                              m.P2PicMagicZone[i]}) {
            zone->setTooltip(QStringLiteral("<Empty>"));
        }
        // Only the human's own zones are set to accept drops, and only the human's hand cards are
        // set to drag.
        m.P1PicMonsterZone[i]->setDrop(DropMode::Auto);
        m.P1PicMagicZone[i]->setDrop(DropMode::Auto);
        m.P1PicCard[i]->setDrag(DragMode::Auto);
        for (Control* button : {m.P1CmdAttack[i], m.P2OptAttack[i]}) {
            button->setCaption(QStringLiteral("Attack!"));
        }
        m.P1CmdInitiate[i]->setCaption(QStringLiteral("Initiate!"));
        // Every attack, option and initiate button starts disabled and hidden.
        for (Control* button : {m.P1CmdAttack[i], m.P2OptAttack[i], m.P1CmdInitiate[i]}) {
            button->setEnabled(false);
            button->hide();
        }
    }
    m.P1PicDeckZone->setPicture(Picture::backP1());
    m.P2PicDeckZone->setPicture(Picture::backP2());
    m.PicMonsterRowEmpty->setPicture(Picture::emptyMonster());
    m.PicMagicRowEmpty->setPicture(Picture::emptyMagic());
    for (Control* hidden :
         {m.FrmComHand, m.PicMonsterRowEmpty, m.PicMagicRowEmpty, m.DBPicture, m.Text1,
          m.ImgMusicOff, m.PicEnterName, m.PicMerryCasket, m.PicTwinFangAtk}) {
        hidden->hide();
    }
    m.FrmComHand->setCaption(QStringLiteral("Computer's Hand"));
    // The caption matches the phase that Turn starts in, TurnPhase::BeforeDeal.
    m.P1CmdDeal->setCaption(turnCaption(TurnPhase::BeforeDeal));
    // Both sides start at kStartingLifePoints, which is 8000.
    m.P1Life.set(kStartingLifePoints);
    m.P2Life.set(kStartingLifePoints);
    m.LabP1Score->setCaption(QStringLiteral("0"));
    m.LabP2Score->setCaption(QStringLiteral("0"));
    setDuelistName(m, kDefaultDuelistName);
    m.LabP2Name->setCaption(QStringLiteral("Computer:"));
    // MusicStopped being false goes with the ">>" next-song caption; a stopped state would show
    // ">" instead.
    m.MusicStopped = false;
    m.CmdMusicPlay->setCaption(QStringLiteral(">>"));
    m.CmdMusicPlay->setTooltip(QStringLiteral("Next Song"));
    m.CmdMusicClose->setCaption(QStringLiteral("| |"));
    m.CmdMusicClose->setTooltip(QStringLiteral("Stop Music"));
    m.mnuMonsterOpt[0]->setCaption(QStringLiteral("Attack"));
    m.mnuMonsterOpt[1]->setCaption(QStringLiteral("Defence Mode"));
    m.mnuMagicOpt[0]->setCaption(QStringLiteral("Show Card"));
    m.mnuMagicOpt[1]->setCaption(QStringLiteral("Hide Card"));
}

// Fills the three panels and the six shapes with the mat's colour, and gives the set-up panel and
// both graveyard panels their captions and the default duelist name.
void designPanelTexts(GameMat& m) {
    for (Control* panel : {m.PicEnterName, m.PicMerryCasket, m.PicTwinFangAtk}) {
        panel->setFill(kMatColour);
    }
    m.FraDuelistName->setCaption(QStringLiteral("Duelist Name"));
    m.TxtDuelistName->setText(kDefaultDuelistName);
    m.Command1->setCaption(QStringLiteral("Duel !"));
    m.Command1->setTooltip(QStringLiteral("Let's Duel !"));
    m.FraMerryCasket->setCaption(QStringLiteral("The Merry Casket"));
    m.LabCasketText->setCaption(QStringLiteral(
        "Move up to three cards from your hand directly to the graveyard.  Then press done."));
    m.CmdCasketDone->setCaption(QStringLiteral("Done"));
    m.FraTwinFang->setCaption(QStringLiteral("Twin Fang Strike"));
    m.LabFangText1->setCaption(
        QStringLiteral("Move two of your monster cards directly form the zone to your graveyard."));
    m.LabFangText2->setCaption(QStringLiteral(
        "Then move one of your opponent's monster cards directly to their graveyard."));
    m.CmdFangCancel->setCaption(QStringLiteral("Cancel"));
    for (int i = 0; i < 3; ++i) {
        m.Shape1[i]->setFill(kMatColour);
        m.Shape2[i]->setFill(kMatColour);
    }
}

void designBattleForm(BattleForm& b) {
    b.window->hide();
    b.window->setFill(kMatColour);
    b.LabP1BattleName->setCaption(QStringLiteral("Human"));
    b.LabP2BattleName->setCaption(QStringLiteral("Computer"));
    b.LblP1BattleCardName->setCaption(QStringLiteral("Card P1"));
    b.LblP2BattleCardName->setCaption(QStringLiteral("Card P2"));
    // set stores each value. The labels for these values all start outside the visible area, where
    // layoutBattleForm places them.
    b.P1LifePoints.set(8123);
    b.P2LifePoints.set(6320);
    b.P1NewLifePoints.set(6910);
    b.P2NewLifePoints.set(6910);
    b.P1AttackValue = b.P2AttackValue = 0;
    b.LblP1AttackValue->setCaption(QStringLiteral("Label1"));
    b.LblP2AttackValue->setCaption(QStringLiteral("Label1"));
    b.LblP1LP->setCaption(QStringLiteral("Life Points"));
    b.LblP2LP->setCaption(QStringLiteral("Life Points"));
    b.Command3->setCaption(QStringLiteral("Battle!"));
    b.Command1->setCaption(QStringLiteral("Exit"));
    for (Control* flame : b.AnimatedGif1) {
        flame->hide();
    }
    b.AniGif->hide();
}

void designGameEndForm(GameMat& m) {
    GameEndForm& e = m.frmGameEnd;
    e.window->hide();
    e.window->setFill(kMatColour);
    e.CmdContinue->setCaption(QStringLiteral("Continue"));
    e.CmdQuit->setCaption(QStringLiteral("Quit"));
}

}  // namespace

// Lays out the mat, its panels and the game-end dialog before any text or visibility is set. The
// battle form gets both its layout and its design through applyBattleFormDesign.
void applyDesign(GameMat& mat) {
    layoutMat(mat);
    layoutPanels(mat);
    layoutGameEndForm(mat.frmGameEnd);
    designMatTexts(mat);
    designPanelTexts(mat);
    applyBattleFormDesign(mat.frmBattle);
    designGameEndForm(mat);
}

void applyBattleFormDesign(BattleForm& form) {
    layoutBattleForm(form);
    designBattleForm(form);
}

}  // namespace zarnok
