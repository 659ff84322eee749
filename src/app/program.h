// The running game: the Qt scheduler, the dialogs, the audio device, the mat and its windows.
// It shows the mat, loads it once it is on screen, and handles the close of the main window.
// The music's loudness comes from the settings and goes back to them when the mat closes; the
// battle speed is saved when chosen; every finished game counts in the statistics.
#pragma once

#include <QString>
#include <functional>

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

    void start();
    Scheduler& scheduler() { return scheduler_; }
    GameMat& mat() { return mat_; }
    MatWindow& window() { return window_; }
    // What the menu's "Record…" and "Replay…" run; set them before start().
    RecordingHooks& recording() { return recording_; }

    // Runs just before the program ends at once ("Quit" of the game-end dialog).
    std::function<void()> onQuit;
    // Ends the program at once: no close handling, no settings written.
    [[noreturn]] void quitNow();

    // The mat as JSON into the file ZARNOK_STATE_FILE names, when it names one.
    void writeStateFile() const;

private:
    void closeMat();

    QtScheduler scheduler_;
    Random random_;
    QtDialogs dialogs_;
    QtAudioDevice audio_;
    GameMat mat_;
    MatWindow window_;
    FormWindow battle_;
    FormWindow gameEnd_;
    Statistics statistics_;
    RecordingHooks recording_;
    GameMenu* menu_;  // owned by the window
};

}  // namespace zarnok
