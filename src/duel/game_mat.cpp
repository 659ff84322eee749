// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_mat.h"

#include "carddb/card_rules.h"
#include "duel/mat_layout.h"
#include "engine/game_error.h"

namespace zarnok {

using Kind = Control::Kind;

// Each service comes from the one Services value; the audio service also builds mmcAudio.
GameMat::GameMat(const Services& services, QString appDir, QString dbPath)
    : scheduler(services.scheduler),
      random(services.random),
      dialogs(services.dialogs),
      audio(services.audio),
      AppDir(std::move(appDir)),
      DbPath(std::move(dbPath)),
      mmcAudio(services.audio) {
    // buildMat must come first: it makes Game_Mat, which the panels use as their container. The
    // battle and game-end forms make their own windows.
    buildMat();
    buildPanels();
    buildBattleForm();
    buildGameEndForm();
    // LifePoints::set writes its caption through this label, so the link has to exist before any
    // life points are set.
    P1Life.label = P1LabLifePts;
    P2Life.label = P2LabLifePts;
    // The design is applied last, once every control exists.
    applyDesign(*this);
}

GameMat::~GameMat() = default;

Control* GameMat::make(Kind kind, const QString& name, Control* container, int index) {
    // controls_ owns every control. The order in which controls are made here is the order that
    // controls() gives, which takeSnapshot and restoreSnapshot walk.
    controls_.push_back(std::make_unique<Control>(kind, name, index, container));
    return controls_.back().get();
}

Timer* GameMat::makeTimer(const QString& name, Control* window) {
    // Timers are made separately because they are built from the scheduler. They still join the
    // same list, so they are snapshotted and found like any other control.
    auto timer = std::make_unique<Timer>(scheduler, name, window);
    Timer* raw = timer.get();
    controls_.push_back(std::move(timer));
    return raw;
}

Row5 GameMat::makeRow(Kind kind, const QString& name, Control* container) {
    // The five controls share one name and differ only in their index, 0 to 4, which find
    // compares.
    Row5 row{};
    for (int i = 0; i < 5; ++i) {
        row[i] = make(kind, name, container, i);
    }
    return row;
}

void GameMat::buildMat() {
    // Game_Mat has no container. windowControls(Game_Mat) therefore gathers everything made inside
    // it, however deep.
    Game_Mat = make(Kind::Window, QStringLiteral("Game_Mat"), nullptr);
    Control* mat = Game_Mat;
    FrmComHand = make(Kind::Frame, QStringLiteral("FrmComHand"), mat);
    P1PicCard = makeRow(Kind::PictureBox, QStringLiteral("P1PicCard"), mat);
    // The computer's hand lies inside FrmComHand rather than on the mat directly. windowControls
    // still counts it for Game_Mat by climbing through the frame.
    P2PicCard = makeRow(Kind::PictureBox, QStringLiteral("P2PicCard"), FrmComHand);
    P1PicMonsterZone = makeRow(Kind::PictureBox, QStringLiteral("P1PicMonsterZone"), mat);
    P2PicMonsterZone = makeRow(Kind::PictureBox, QStringLiteral("P2PicMonsterZone"), mat);
    P1PicMagicZone = makeRow(Kind::PictureBox, QStringLiteral("P1PicMagicZone"), mat);
    P2PicMagicZone = makeRow(Kind::PictureBox, QStringLiteral("P2PicMagicZone"), mat);
    P1CmdAttack = makeRow(Kind::Button, QStringLiteral("P1CmdAttack"), mat);
    P1CmdInitiate = makeRow(Kind::Button, QStringLiteral("P1CmdInitiate"), mat);
    P2OptAttack = makeRow(Kind::Option, QStringLiteral("P2OptAttack"), mat);
    // All five options share targetGroup_, which is owned by the mat and outlives them.
    for (Control* option : P2OptAttack) {
        targetGroup_.append(option);
        option->setGroup(&targetGroup_);
    }
    P1PicGraveyard = make(Kind::PictureBox, QStringLiteral("P1PicGraveyard"), mat);
    P2PicGraveyard = make(Kind::PictureBox, QStringLiteral("P2PicGraveyard"), mat);
    P1PicDeckZone = make(Kind::PictureBox, QStringLiteral("P1PicDeckZone"), mat);
    P2PicDeckZone = make(Kind::PictureBox, QStringLiteral("P2PicDeckZone"), mat);
    P2PicFusionZone = make(Kind::PictureBox, QStringLiteral("P2PicFusionZone"), mat);
    P2PicFieldZone = make(Kind::PictureBox, QStringLiteral("P2PicFieldZone"), mat);
    PicMonsterRowEmpty = make(Kind::PictureBox, QStringLiteral("PicMonsterRowEmpty"), mat);
    PicMagicRowEmpty = make(Kind::PictureBox, QStringLiteral("PicMagicRowEmpty"), mat);
    DBPicture = make(Kind::PictureBox, QStringLiteral("DBPicture"), mat);
    Text1 = make(Kind::TextBox, QStringLiteral("Text1"), mat);
    LstBattleLog = make(Kind::List, QStringLiteral("LstBattleLog"), mat);
    P1CmdDeal = make(Kind::Button, QStringLiteral("P1CmdDeal"), mat);
    P1LabLifePts = make(Kind::Label, QStringLiteral("P1LabLifePts"), mat);
    P2LabLifePts = make(Kind::Label, QStringLiteral("P2LabLifePts"), mat);
    LabP1Score = make(Kind::Label, QStringLiteral("LabP1Score"), mat);
    LabP2Score = make(Kind::Label, QStringLiteral("LabP2Score"), mat);
    LabP1Name = make(Kind::Label, QStringLiteral("LabP1Name"), mat);
    LabP2Name = make(Kind::Label, QStringLiteral("LabP2Name"), mat);
    LabCardDesc = make(Kind::Label, QStringLiteral("LabCardDesc"), mat);
    ShpCardBorder = make(Kind::Shape, QStringLiteral("ShpCardBorder"), mat);
    CmdMusicPlay = make(Kind::Button, QStringLiteral("CmdMusicPlay"), mat);
    CmdMusicClose = make(Kind::Button, QStringLiteral("CmdMusicClose"), mat);
    ImgMusicOn = make(Kind::Image, QStringLiteral("ImgMusicOn"), mat);
    ImgMusicOff = make(Kind::Image, QStringLiteral("ImgMusicOff"), mat);
    Timer1 = makeTimer(QStringLiteral("Timer1"), mat);
    Timer2 = makeTimer(QStringLiteral("Timer2"), mat);
    Timer3 = makeTimer(QStringLiteral("Timer3"), mat);
    // Two items per menu, indexes 0 and 1, under one shared name each.
    for (int i = 0; i < 2; ++i) {
        mnuMonsterOpt[i] = make(Kind::MenuItem, QStringLiteral("mnuMonsterOpt"), mat, i);
        mnuMagicOpt[i] = make(Kind::MenuItem, QStringLiteral("mnuMagicOpt"), mat, i);
    }
}

void GameMat::buildPanels() {
    PicEnterName = make(Kind::Panel, QStringLiteral("PicEnterName"), Game_Mat);
    FraDuelistName = make(Kind::Frame, QStringLiteral("FraDuelistName"), PicEnterName);
    TxtDuelistName = make(Kind::TextBox, QStringLiteral("TxtDuelistName"), FraDuelistName);
    Command1 = make(Kind::Button, QStringLiteral("Command1"), PicEnterName);
    ImgGreeting = make(Kind::Image, QStringLiteral("ImgGreeting"), PicEnterName);
    for (int i = 0; i < 5; ++i) {
        // Five pictures, indexes 0 to 4, the same range ImgGreetPick_Click accepts.
        ImgGreetPick[i] = make(Kind::Image, QStringLiteral("ImgGreetPick"), PicEnterName, i);
    }

    PicMerryCasket = make(Kind::Panel, QStringLiteral("PicMerryCasket"), Game_Mat);
    FraMerryCasket = make(Kind::Frame, QStringLiteral("FraMerryCasket"), PicMerryCasket);
    LabCasketText = make(Kind::Label, QStringLiteral("LabCasketText"), FraMerryCasket);
    CmdCasketDone = make(Kind::Button, QStringLiteral("CmdCasketDone"), FraMerryCasket);
    PicTwinFangAtk = make(Kind::Panel, QStringLiteral("PicTwinFangAtk"), Game_Mat);
    FraTwinFang = make(Kind::Frame, QStringLiteral("FraTwinFang"), PicTwinFangAtk);
    LabFangText1 = make(Kind::Label, QStringLiteral("LabFangText1"), FraTwinFang);
    LabFangText2 = make(Kind::Label, QStringLiteral("LabFangText2"), FraTwinFang);
    CmdFangCancel = make(Kind::Button, QStringLiteral("CmdFangCancel"), FraTwinFang);
    // Three shapes per panel: Shape1 goes in the casket's frame and Shape2 in the twin-fang frame.
    for (int i = 0; i < 3; ++i) {
        Shape1[i] = make(Kind::Shape, QStringLiteral("Shape1"), FraMerryCasket, i);
        Shape2[i] = make(Kind::Shape, QStringLiteral("Shape2"), FraTwinFang, i);
    }
}

void GameMat::buildBattleForm() {
    BattleForm& f = frmBattle;
    f.window = make(Kind::Window, QStringLiteral("frmBattle"), nullptr);
    // Makes a label inside this form's window from a plain character literal.
    auto label = [&](const char* name) { return make(Kind::Label, QLatin1String(name), f.window); };
    f.LabP1BattleName = label("LabP1BattleName");
    f.LabP2BattleName = label("LabP2BattleName");
    f.P1BattleCard = make(Kind::PictureBox, QStringLiteral("P1BattleCard"), f.window);
    f.P2BattleCard = make(Kind::PictureBox, QStringLiteral("P2BattleCard"), f.window);
    f.LblP1BattleCardName = label("LblP1BattleCardName");
    f.LblP2BattleCardName = label("LblP2BattleCardName");
    f.LblP1AttackValue = label("LblP1AttackValue");
    f.LblP2AttackValue = label("LblP2AttackValue");
    f.LblP1LifePoints = label("LblP1LifePoints");
    f.LblP2LifePoints = label("LblP2LifePoints");
    f.LblP1LP = label("LblP1LP");
    f.LblP2LP = label("LblP2LP");
    f.LblP1NewLifePoints = label("LblP1NewLifePoints");
    f.LblP2NewLifePoints = label("LblP2NewLifePoints");
    for (int i = 0; i < 4; ++i) {
        f.AnimatedGif1[i] = make(Kind::Movie, QStringLiteral("AnimatedGif1"), f.window, i);
    }
    f.AniGif = make(Kind::Movie, QStringLiteral("AniGif"), f.window);
    f.Command3 = make(Kind::Button, QStringLiteral("Command3"), f.window);
    // This is a separate control from the set-up panel's Command1 made in buildPanels; it lives in
    // the battle window.
    f.Command1 = make(Kind::Button, QStringLiteral("Command1"), f.window);
    f.TmrFlames = makeTimer(QStringLiteral("TmrFlames"), f.window);
    f.TmrBattlePts = makeTimer(QStringLiteral("TmrBattlePts"), f.window);
    // The form's four life-point counters are linked to their labels, just as the mat's are in the
    // constructor.
    f.P1LifePoints.label = f.LblP1LifePoints;
    f.P2LifePoints.label = f.LblP2LifePoints;
    f.P1NewLifePoints.label = f.LblP1NewLifePoints;
    f.P2NewLifePoints.label = f.LblP2NewLifePoints;
}

void GameMat::buildGameEndForm() {
    GameEndForm& f = frmGameEnd;
    // The dialog's controls lie inside Frame1 rather than the window itself, so windowControls
    // reaches them two steps up.
    f.window = make(Kind::Window, QStringLiteral("frmGameEnd"), nullptr);
    f.Frame1 = make(Kind::Frame, QStringLiteral("Frame1"), f.window);
    f.LabMessage1 = make(Kind::Label, QStringLiteral("LabMessage1"), f.Frame1);
    f.LabMessage2 = make(Kind::Label, QStringLiteral("LabMessage2"), f.Frame1);
    f.imgWin = make(Kind::Movie, QStringLiteral("imgWin"), f.Frame1);
    f.imgLose = make(Kind::Movie, QStringLiteral("imgLose"), f.Frame1);
    f.CmdContinue = make(Kind::Button, QStringLiteral("CmdContinue"), f.Frame1);
    f.CmdQuit = make(Kind::Button, QStringLiteral("CmdQuit"), f.Frame1);
    f.LabStatistics = make(Kind::Label, QStringLiteral("LabStatistics"), f.Frame1);
}

// --- cards ----------------------------------------------------------------------------------

const CardRow& GameMat::card(const Deck& deck, int row) const {
    // A row below 0 or at the deck's size or beyond reads this one shared empty row instead.
    static const CardRow kNoCard{};
    return row >= 0 && row < static_cast<int>(deck.size()) ? deck[row] : kNoCard;
}

QString GameMat::cardText(const Deck& deck, int row, int col) const {
    return card(deck, row)[col].toString();
}

std::optional<qint64> GameMat::cardNumber(const Deck& deck, int row, int col) const {
    // cardValue gives an optional, so a text that is no number can come back as nothing rather
    // than 0.
    return carddb::cardValue(card(deck, row)[col]);
}

bool GameMat::isMagic(const Deck& deck, int row) const {
    // Only the type column's text decides whether a card is magic.
    return carddb::isMagicType(cardText(deck, row, column::kType));
}

QString GameMat::monsterText(const Deck& deck, int row) const {
    // A monster with name Dragon, ATK 1200 and DEF 800 reads "Dragon  ATK:1200  DEF:800".
    return cardText(deck, row, column::kName) + QStringLiteral("  ATK:") +
           cardText(deck, row, column::kAttack) + QStringLiteral("  DEF:") +
           cardText(deck, row, column::kDefense);
}

QString GameMat::cardDescription(const Deck& deck, int row) const {
    // A magic card shows its description in place of attack and defense.
    if (isMagic(deck, row)) {
        return cardText(deck, row, column::kName) + QStringLiteral("  Magic: ") +
               cardText(deck, row, column::kDescription);
    }
    return monsterText(deck, row);
}

// --- slots ----------------------------------------------------------------------------------

bool GameMat::isEmptySlot(const Control* slot) {
    // A slot is empty only by its picture's kind; either empty kind counts, monster or magic.
    const Picture::Kind kind = slot->picture().kind();
    return kind == Picture::Kind::EmptyMonster || kind == Picture::Kind::EmptyMagic;
}

bool GameMat::isFaceDownP1(const Control* slot) const {
    // A card is face down when its picture equals the one the deck zone shows, compared by value.
    return slot->picture() == P1PicDeckZone->picture();
}

bool GameMat::isFaceDownP2(const Control* slot) const {
    return slot->picture() == P2PicDeckZone->picture();
}

void LifePoints::set(qint64 value) {
    // The number and its caption change together, so a label always shows the points the rules
    // use.
    points = value;
    label->setCaption(numberText(value));
}

qint64 GameMat::number(const Control* label) {
    // The number is read back from the caption's text, so the label itself holds the count.
    return toNumber(label->caption());
}

void GameMat::setNumber(Control* label, qint64 value) {
    label->setCaption(numberText(value));
}

// --- registry -------------------------------------------------------------------------------

Control* GameMat::find(const QString& fullName, int index) const {
    // A linear search over every control; the first one in the order they were made that matches
    // wins.
    for (const auto& control : controls_) {
        if (control->index() == index &&
            control->fullName().section(QLatin1Char(' '), 0, 0) == fullName) {
            return control.get();
        }
    }
    return nullptr;
}

QList<Control*> GameMat::windowControls(const Control* window) const {
    QList<Control*> result;
    for (const auto& control : controls_) {
        // Climbs the whole chain of containers, so controls nested in frames or panels count. The
        // window itself is never included, because its own chain does not contain it.
        for (Control* outer = control->container(); outer; outer = outer->container()) {
            if (outer == window) {
                result.append(control.get());
                // Stops at the first match, so a control is added once even if the window could be
                // reached again higher up.
                break;
            }
        }
    }
    return result;
}

}  // namespace zarnok
