// SPDX-License-Identifier: GPL-3.0-or-later

// The running game: the Qt scheduler, the dialogs, the audio device, the mat and its windows.
// It shows the mat, loads it once it is on screen, and handles the close of the main window.
// The music's loudness comes from the settings and goes back to them when the mat closes; the
// battle speed is saved when chosen; every finished game counts in the statistics.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "app/duel_recorder.h"
#include "duel/duel_keeper.h"
#include "duel/game_mat.h"
#include "duel/statistics.h"
#include "engine/qt_scheduler.h"
#include "engine/random.h"
#include "ui/form_window.h"
#include "ui/game_menu.h"
#include "ui/mat_window.h"
#include "ui/qt_audio_device.h"
#include "ui/qt_dialogs.h"
#include "ui/recording_hooks.h"

namespace zarnok {

class Program {
public:
    Program(const QString& appDir, const QString& dbPath);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void start();
    // The card database the game meant to use could not be made ready: once the mat shows, the
    // player reads why and chooses one in the database file dialog, before the decks load.
    void askForDatabaseFirst(const QString& reason) { databaseProblem_ = reason; }
    // The "DataPath" setting the card database came from: it is written back as it was unless
    // the player chooses another database (see settingAtClose).
    void keepDataPathSetting(const QString& setting) { dataPathSetting_ = setting; }
    Scheduler& scheduler() { return scheduler_; }
    GameMat& mat() { return mat_; }
    MatWindow& window() { return window_; }
    Random& random() { return random_; }
    GameMenu& menu() { return *menu_; }
    // Keeps the journal of the duel from the mat's load on; see app/replay.h.
    DuelRecorder& recorder() { return recorder_; }

    // Runs as the mat loads, before the load itself (a replay starts its clock here).
    std::function<void()> onMatLoad;
    // The arguments of a fresh start once this program has ended (a replay chosen mid-duel).
    QStringList restartWith;
    // Runs just before the program ends at once ("Quit" of the game-end dialog).
    std::function<void()> onQuit;
    // Ends the program at once: no close handling, no settings written.
    [[noreturn]] void quitNow();

    // A replay is watched only: it writes no statistics, no settings and no saved duel, and
    // leaves the duel saved by a closed game for the next start.
    void watchOnly() { watchOnly_ = true; }
    bool isWatchOnly() const { return watchOnly_; }

    // The mat as JSON into the file ZARNOK_STATE_FILE names, when it names one.
    void writeStateFile() const;

    // A choice the player made (battle speed, opponent, name) that the settings file did not
    // take: told once a run.
    void reportSettingNotSaved(const std::optional<QString>& failure);

private:
    void closeMat();
    // What went wrong keeping the duel under way, or nothing.
    std::optional<QString> keepDuel();
    void newGame();
    void reportDatabaseProblem();

    QtScheduler scheduler_;
    Random random_;
    QtDialogs dialogs_;
    DuelRecorder recorder_;
    QtAudioDevice audio_;
    GameMat mat_;
    DuelKeeper keeper_;
    MatWindow window_;
    FormWindow battle_;
    FormWindow gameEnd_;
    QString databaseProblem_;
    QString dataPathSetting_;  // as read at start
    QString startDbPath_;      // the database it gave
    bool watchOnly_ = false;
    bool settingFailureTold_ = false;
    Statistics statistics_;
    RecordingHooks recording_;  // what the menu's "Record…" and "Replay…" run
    GameMenu* menu_;            // owned by the window
};

}  // namespace zarnok
