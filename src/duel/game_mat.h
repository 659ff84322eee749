// SPDX-License-Identifier: GPL-3.0-or-later

// The mat: every piece of duel state and every control of the game's windows, named as in the
// game's design. Each subsystem operates on it; the views mirror it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "carddb/card_row.h"
#include "duel/opponent.h"
#include "duel/turn_phase.h"
#include "engine/audio_control.h"
#include "engine/battle_speed.h"
#include "engine/control.h"
#include "engine/key_focus.h"
#include "engine/timer.h"

namespace zarnok {

struct DuelistKey;

class Scheduler;
class Random;
class Dialogs;
class AudioDevice;

using Row5 = std::array<Control*, 5>;

constexpr qint64 kStartingLifePoints = 8000;
// The computer's AiStrongLimit as the mat loads, and as each of its deals sets it anew.
constexpr qint16 kLoadStrongLimit = 1500;
constexpr qint16 kDealStrongLimit = 1400;

// A duelist's life points: the rules read and change the whole number, its label shows it.
struct LifePoints {
    Control* label = nullptr;
    qint64 points = kStartingLifePoints;
    void set(qint64 value);
};

struct Services {
    Scheduler& scheduler;
    Random& random;
    Dialogs& dialogs;
    AudioDevice& audio;
};

// The controls of the battle window, and the window's own state.
struct BattleForm {
    Control* window = nullptr;  // frmBattle
    Control *LabP1BattleName, *LabP2BattleName, *P1BattleCard, *P2BattleCard;
    Control *LblP1BattleCardName, *LblP2BattleCardName, *LblP1AttackValue, *LblP2AttackValue;
    Control *LblP1LifePoints, *LblP2LifePoints, *LblP1LP, *LblP2LP;
    Control *LblP1NewLifePoints, *LblP2NewLifePoints, *AniGif, *Command3, *Command1;
    std::array<Control*, 4> AnimatedGif1{};
    Timer *TmrFlames, *TmrBattlePts;
    // The battle as numbers, which the labels show: the values the two cards fight with (a
    // missing one shows empty and counts as 0), each side's life points as the countdown has
    // them, and where it ends.
    qint64 P1AttackValue = 0, P2AttackValue = 0;
    LifePoints P1LifePoints, P2LifePoints, P1NewLifePoints, P2NewLifePoints;
    bool loaded = false;
    bool modal = true;  // blocks the other windows while shown (not for the fusion-zone look)
    qint16 FlameStep = 0, PointsTick = 0, PointsStep = 0;
    // The mat's battle routine is between its start and its finish (window and reveal pauses).
    bool battleRunning = false;
    // Counts the starts of the flame sequence, so that a tick paused by the flash or by the
    // lingering after the countdown sees whether another sequence took the window over.
    quint32 SequenceStarts = 0;
    bool closing = false;  // the window lingers after its countdown
    // The player's choice. A battle reads it as it starts (window or not) and the window at each
    // of its steps; no speed changes what a battle does to the mat.
    BattleSpeed speed = BattleSpeed::Normal;
};

// The game-end dialog.
struct GameEndForm {
    Control* window = nullptr;  // frmGameEnd
    Control *LabMessage1, *LabMessage2, *imgWin, *imgLose, *CmdContinue, *CmdQuit, *Frame1;
    Control* LabStatistics;  // the duelist's record, under the picture
};

class GameMat {
public:
    GameMat(const Services& services, QString appDir, QString dbPath);
    ~GameMat();
    GameMat(const GameMat&) = delete;
    GameMat& operator=(const GameMat&) = delete;

    Scheduler& scheduler;
    Random& random;
    Dialogs& dialogs;
    AudioDevice& audio;

    // Program-wide: the program folder with a trailing separator, and the card database file.
    QString AppDir;
    QString DbPath;
    // The player's own data folder, whose Music folder plays beside the program's (empty: none).
    QString UserDataDir;

    // --- the mat window -----------------------------------------------------------------------
    Control* Game_Mat;
    Row5 P1PicCard{}, P2PicCard{}, P1PicMonsterZone{}, P2PicMonsterZone{};
    Row5 P1PicMagicZone{}, P2PicMagicZone{}, P1CmdAttack{}, P1CmdInitiate{}, P2OptAttack{};
    Control *P1PicGraveyard, *P2PicGraveyard, *P1PicDeckZone, *P2PicDeckZone;
    Control *P2PicFusionZone, *P2PicFieldZone, *FrmComHand;
    Control *PicMonsterRowEmpty, *PicMagicRowEmpty, *DBPicture, *Text1;
    Control *LstBattleLog, *P1CmdDeal, *P1LabLifePts, *P2LabLifePts, *LabP1Score, *LabP2Score;
    Control *LabP1Name, *LabP2Name, *LabCardDesc, *ShpCardBorder;
    Control *CmdMusicPlay, *CmdMusicClose, *ImgMusicOn, *ImgMusicOff;
    Timer *Timer1, *Timer2, *Timer3;
    AudioControl mmcAudio;
    std::array<Control*, 2> mnuMonsterOpt{}, mnuMagicOpt{};

    // The set-up panel.
    Control *PicEnterName, *FraDuelistName, *TxtDuelistName, *Command1, *ImgGreeting;
    std::array<Control*, 5> ImgGreetPick{};

    // The two graveyard selection panels.
    Control *PicMerryCasket, *FraMerryCasket, *LabCasketText, *CmdCasketDone;
    Control *PicTwinFangAtk, *FraTwinFang, *LabFangText1, *LabFangText2, *CmdFangCancel;
    std::array<Control*, 3> Shape1{}, Shape2{};

    BattleForm frmBattle;
    GameEndForm frmGameEnd;

    // Ends the program at once, without the close of the main window (set by the platform).
    std::function<void()> quitProgram;
    // Counts a finished game in the duelist's statistics and returns the lines the game-end
    // dialog shows of them (set by the platform; no statistics without it).
    std::function<QString(const DuelistKey& duelist, bool won, qint64 margin)> recordGame;
    // The main window has closed: what is left of a step runs out unseen (on the window's
    // time, without its pauses) and counts nothing, as the kept duel plays that step again.
    bool windowClosed = false;
    // Ends an open graveyard selection mode (set by magic/): clearing the mat and a game's end
    // close it.
    std::function<void()> closeSelectionModes;
    // Both opponents, in the order of `OpponentKind` (installed by computer/ and challenging/).
    std::array<std::unique_ptr<Opponent>, 2> opponents;
    Opponent& seatedOpponent() const { return *opponents[static_cast<size_t>(OpponentInPlay)]; }

    // --- duel state ---------------------------------------------------------------------------
    qint16 DeckSize = 0;
    Deck P1Deck, P2Deck;
    qint16 P1DeckPos = 0, P2DeckPos = 0;
    std::array<qint16, 5> P1HandRow{}, P2HandRow{};
    std::array<qint16, 10> P1MonsterRow{}, P2MonsterRow{};
    std::array<qint16, 5> P1MagicRow{}, P2MagicRow{};
    std::array<std::optional<qint64>, 5> P1MonsterAtk{}, P2MonsterAtk{};
    qint16 AiStrongLimit = 0;
    LifePoints P1Life, P2Life;
    // The deal button shows it (turn_phase.h).
    TurnPhase Turn = TurnPhase::BeforeDeal;
    // The player's choice of opponent, and the one playing the current game: the choice takes
    // over when a game that has not begun deals its first hand.
    OpponentKind OpponentChoice = OpponentKind::Classic;
    OpponentKind OpponentInPlay = OpponentKind::Classic;
    bool GameBegun = false;
    // What the computer's seat has seen of the human's monsters: the row a battle revealed in
    // each slot, -1 while unseen. Kept by the Challenging opponent's module.
    std::array<qint16, 5> P1RevealedRow{-1, -1, -1, -1, -1};
    // The mat as the Challenging opponent's last turn left it (matSnapshot): when a whole round
    // has changed nothing, it acts whatever it costs, so that the duel moves on.
    QStringList ComputerTurnEnd;
    // The Challenging opponent's thinking in the current computer turn (its deal included), in
    // nanoseconds of the machine's clock; told to `onComputerThinking` as the turn ends. Only
    // measured: no decision ever reads it.
    qint64 ThinkingNs = 0;
    std::function<void(qint64 nanoseconds)> onComputerThinking;
    qint16 DragRow = 0;
    // The magic slot a drop has just filled: its card turns face down once the drag completes.
    qint16 MagicToTurn = -1;
    bool DealReady = false;
    bool LockMonsterDrop = false, LockMagicDrop = false;
    qint16 ActiveMagicSlot = 0;
    QString P1BattleText, P2BattleText;
    // The human's name as he gave it; LabP1Name shows it with a colon.
    QString DuelistName;
    // The music was stopped: the play button shows ">" (play) instead of ">>" (next song).
    bool MusicStopped = false;
    QStringList MusicFiles;
    qint16 SongCount = 0, SongIdx = 0;
    qint16 MarqueeStep = 0;
    // The zone the mouse last moved over: the views show a large picture of its card.
    Control* HoveredZone = nullptr;
    // The keyboard's frame on the mat and the card it carries (player/keyboard.h).
    KeyFocus keyFocus;
    // The three counters the computer's placement and its turn share: placement keeps its
    // face-down, human-empty and computer-empty counts here, the turn its human-empty,
    // weak-card and computer-empty counts, in that order.
    std::array<qint16, 3> AiShared{};

    // --- card access that never reads outside the deck tables ---------------------------------
    const CardRow& card(const Deck& deck, int row) const;
    QString cardText(const Deck& deck, int row, int col) const;
    // An attack or defence the game can use (0 to 32767); nothing when missing, not a whole
    // number or out of range: such a value wins no battle and never counts as the largest.
    std::optional<qint64> cardNumber(const Deck& deck, int row, int col) const;
    bool isMagic(const Deck& deck, int row) const;
    // Name & "  ATK:" & attack & "  DEF:" & defence, or name & "  Magic: " & description.
    QString cardDescription(const Deck& deck, int row) const;
    QString monsterText(const Deck& deck, int row) const;

    // --- slot conventions (picture identity) ---------------------------------------------------
    static bool isEmptySlot(const Control* slot);  // empty monster or magic picture
    static bool hasPicture(const Control* slot) { return !slot->picture().isNone(); }
    bool isFaceDownP1(const Control* slot) const;
    bool isFaceDownP2(const Control* slot) const;

    // --- scores, stored as the texts the player sees ---------------------------------------------
    static qint64 number(const Control* label);  // a caption read as a whole number
    static void setNumber(Control* label, qint64 value);

    // --- all controls by name, for the driver and the views ------------------------------------
    Control* find(const QString& fullName, int index = Control::kNoIndex) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    QList<Control*> windowControls(const Control* window) const;

    // Option groups (P2OptAttack) and menus: the controls that belong together.
    const QList<Control*>& targetGroup() const { return targetGroup_; }

private:
    Control* make(Control::Kind kind, const QString& name, Control* container,
                  int index = Control::kNoIndex);
    Timer* makeTimer(const QString& name, Control* window);
    Row5 makeRow(Control::Kind kind, const QString& name, Control* container);
    void buildMat();
    void buildPanels();
    void buildBattleForm();
    void buildGameEndForm();

    std::vector<std::unique_ptr<Control>> controls_;
    QList<Control*> targetGroup_;
};

}  // namespace zarnok
