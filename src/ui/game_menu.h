// SPDX-License-Identifier: GPL-3.0-or-later

// The program's menu, behind the small "Menu" button on the mat and its keyboard shortcuts:
// statistics, battle speed, record and replay, help, full screen and about. None of it touches
// the rules; the battle speed is read by the battle routine as each battle starts.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "duel/opponent.h"
#include "engine/battle_speed.h"

class QAction;
class QActionGroup;
class QMenu;
class QMessageBox;

namespace zarnok {

class GameMat;
class HelpWindow;
class MatWindow;
class RecordingMarkItem;
class Statistics;
class StatisticsWindow;
struct RecordingHooks;

class GameMenu : public QObject {
    Q_OBJECT
public:
    GameMenu(MatWindow& window, GameMat& mat, Statistics& statistics,
             const RecordingHooks& recording, QString settingsFile);

    QMenu& menu() const { return *menu_; }
    // The statistics window, when open, shows a game just counted.
    void statisticsChanged();
    // A recording or a replay started or stopped: the mark on the mat and the entries follow.
    void recordingChanged();
    // The mark says for a while that the replay has ended and the mat is the player's again.
    void replayEnded();
    // The entries show what holds now: the battle speed, full screen, whether the recorder is
    // connected. Runs whenever the menu opens.
    void followState();

    // Runs when the player picks a battle speed (after the mat has it).
    std::function<void(BattleSpeed)> onSpeedChanged;
    // "New Game": the program starts a new duel (asking first when one is under way).
    std::function<void()> onNewGame;
    // Runs when the player picks an opponent (after the mat has the choice).
    std::function<void(OpponentKind)> onOpponentChanged;

private:
    QAction* addEntry(const QString& text, const QKeySequence& keys, void (GameMenu::*run)());
    void addShortcut(QAction* action);
    void addSpeeds();
    void addOpponents();
    void addRecording();
    void openAt(const QPointF& twips);
    void newGame();
    bool mayLeaveDuel(const QString& question);
    void showStatistics();
    void showHelp();
    void toggleFullScreen();
    void showAbout();

    MatWindow& window_;
    GameMat& mat_;
    Statistics& statistics_;
    const RecordingHooks& recording_;
    QString settingsFile_;
    QMenu* menu_;
    QActionGroup* speeds_;
    QActionGroup* opponents_;
    QAction *record_ = nullptr, *replay_ = nullptr, *fullScreen_ = nullptr, *leave_ = nullptr;
    QAction* stopRecording_ = nullptr;
    RecordingMarkItem* mark_;
    QPointer<StatisticsWindow> statisticsWindow_;
    QPointer<HelpWindow> helpWindow_;
    QPointer<QMessageBox> about_;
};

}  // namespace zarnok
