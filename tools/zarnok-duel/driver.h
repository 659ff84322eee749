// SPDX-License-Identifier: GPL-3.0-or-later

// The headless driver: runs the game on virtual time and reads control-level commands, one per
// line. Our test harness, a bug-report format and a tool for tuning the computer opponent.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>

#include "carddb/card_connection.h"
#include "duel/duel_keeper.h"
#include "duel/game_mat.h"
#include "engine/random.h"
#include "engine/virtual_audio_device.h"
#include "engine/virtual_scheduler.h"
#include "invariants.h"
#include "script_dialogs.h"

namespace zarnok {

class Driver {
public:
    struct Options {
        QString appDir;    // ends with a separator
        QString dataPath;  // the "DataPath" setting ("NotSet" for the default)
        std::optional<quint32> seed;
        bool scoreCheck = false;  // `check` also holds the scores to one point per ended game
        // Where `restart` keeps the duel; a temporary file when empty.
        QString savedDuel{};
        OpponentKind opponent = OpponentKind::Classic;  // the player's choice as the mat loads
    };
    Driver(const Options& options, QTextStream& out);
    ~Driver();

    // Runs a whole script; 0 when every command worked and every expect held, else 1.
    int run(QTextStream& script);
    // Runs one line; false when it failed. Starts the game first unless the line is `answer`.
    bool execute(const QString& line, int lineNumber);

    // Loads the mat as the game does when the window opens (idempotent).
    void start();
    // The game's message when the loaded collection cannot be played at all (missing, too
    // small, too large, no table): every deal would only reshuffle. Nothing when it can.
    std::optional<QString> unplayableCollection() const;
    // Runs once the mat exists, before it loads, so a test can watch the mat from its load on.
    std::function<void()> onStart;
    GameMat& mat() { return *mat_; }
    VirtualScheduler& scheduler() { return scheduler_; }
    ScriptDialogs& dialogs() { return dialogs_; }
    VirtualAudioDevice& audio() { return audio_; }
    Invariants& invariants() { return *invariants_; }
    // An input did not come back to waiting for input in time: the game is stuck, the script
    // stops. Holds the line and what happened.
    const std::optional<Invariants::Violation>& stuck() const { return stuck_; }
    bool quit() const { return quit_; }
    // How often the game started again (`restart`): each time on a new mat.
    int restarts() const { return restarts_; }

private:
    class Command;
    bool dispatch(Command& command);
    bool fail(const QString& message);
    bool refuse(const QString& what);
    Control* control(Command& command, bool withIndex = true);
    std::optional<QString> read(Command& command);
    bool get(Command& command, bool expecting);
    bool click(Command& command, bool twice);
    bool rightClick(Command& command);
    bool drag(Command& command);
    bool closeWindow(Command& command);
    bool stack(Command& command);
    bool window(Command& command);
    bool after(Command& command);
    bool wait(Command& command);
    bool check();
    std::optional<double> seconds(Command& command);
    bool input(const std::function<bool()>& deliver);
    bool at(Command& command);
    void postInput(qint64 delayMs, const QString& delayed);
    void runPending();
    bool seed(Command& command);
    bool audio(Command& command);
    QString databasePath() const;
    void warn(const std::optional<QString>& warning);
    bool dragPhase(const QString& verb, Command& command);
    bool mouse(const std::function<bool()>& deliver);
    bool isKeyboardKey(const Command& command) const;
    bool keyboardKey(Command& command);
    bool restart();
    void startAgain();
    QString savedDuelPath();

    Options options_;
    QTextStream& out_;
    VirtualScheduler scheduler_;
    Random random_;
    bool seeded_;  // by --seed or a `seed` line
    ScriptDialogs dialogs_;
    VirtualAudioDevice audio_;
    std::unique_ptr<GameMat> mat_;
    std::unique_ptr<DuelKeeper> keeper_;
    std::unique_ptr<Invariants> invariants_;
    std::unique_ptr<QTemporaryDir> savedDuelDir_;  // for a `restart` without --saved-duel
    // The window closed during a step: the game starts again once the step has run out.
    bool restartPending_ = false;
    int restarts_ = 0;
    std::optional<Invariants::Violation> stuck_;
    QString verb_;   // the command being run, for its errors
    int depth_ = 0;  // lines running inside lines (`after`)
    int lineNumber_ = 0;
    int pending_ = 0;       // `at` and `after` inputs not yet run
    qint64 lastDueMs_ = 0;  // when the last of them falls due
    bool failed_ = false;
    // The card database's lock failures before this driver began.
    const int lockedFailuresAtStart_ = carddb::CardConnection::lockedFailures();
    bool quit_ = false;  // the game ended the program: no further line is read
};

}  // namespace zarnok
