// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/app_settings.h"
#include "app/duelist_name.h"
#include "app/game.h"
#include "app/game_folders.h"
#include "app/replay.h"
#include "app/terminate_signal.h"
#include "app/user_data_folder.h"
#include "duel/deck_loader.h"
#include "duel/game_end.h"
#include "duel/mat_fields.h"
#include "duel/mat_setup.h"
#include "duel/saved_duel.h"
#include "ui/accessibility.h"
#include "ui/twips_view.h"

Q_LOGGING_CATEGORY(lcProgram, "zarnok.app")

namespace zarnok {

namespace {

// The mat as the player left it last time, before its window (and volume slider) shows it.
GameMat& withSavedVolume(GameMat& mat) {
    mat.mmcAudio.setVolume(settings::readVolume());
    return mat;
}

QString savedDuelPath() {
    return userDataFolder() + QStringLiteral("/saved-duel.json");
}

}  // namespace

Program::Program(const QString& appDir, const QString& dbPath)
    : random_(Random::clockSeed()),  // one seed for the whole run, so a replay can repeat it
      dialogs_(appDir),
      recorder_(scheduler_, dialogs_),
      audio_(scheduler_),
      mat_(Services{scheduler_, random_, recorder_, audio_}, appDir, dbPath),
      keeper_(mat_),
      window_(withSavedVolume(mat_)),
      battle_(
          mat_, *mat_.frmBattle.window, [this] { return mat_.frmBattle.modal; },
          [this] { return window_.view().scale(); }, &window_),
      gameEnd_(
          mat_, *mat_.frmGameEnd.window, [] { return false; },
          [this] { return window_.view().scale(); }, &window_),
      dataPathSetting_(dbPath),
      startDbPath_(dbPath),
      statistics_(userDataFolder() + QStringLiteral("/statistics.json"),
                  [this](const QString& problem) { dialogs_.message(problem); }),
      menu_(new GameMenu(window_, mat_, statistics_, recording_, settings::settingsFile())) {
    mat_.frmBattle.speed = settings::readBattleSpeed();
    mat_.OpponentChoice = settings::readOpponent();
    menu_->onOpponentChanged = [this](OpponentKind opponent) {
        recorder_.noteOpponent(opponent);
        if (!watchOnly_)
            reportSettingNotSaved(settings::writeOpponent(opponent));
    };
    menu_->onSpeedChanged = [this](BattleSpeed speed) {
        recorder_.noteSpeed(speed);
        if (!watchOnly_)
            reportSettingNotSaved(settings::writeBattleSpeed(speed));
    };
    mat_.recordGame = [this](const DuelistKey& duelist, bool won, qint64 margin) {
        if (!watchOnly_)
            statistics_.record(duelist, won, margin);
        menu_->statisticsChanged();
        return summaryText(duelist, statistics_.duelists().value(duelist));
    };
    menu_->onNewGame = [this] { newGame(); };
    recording_.recordDuel = [this] { replay::recordChosenFile(*this); };
    recording_.replayDuel = [this] {
        if (replay::isReplaying(*this))
            replay::stopReplay(*this);
        else
            replay::replayChosenFile(*this);
    };
    recording_.stopRecording = [this] { replay::stopRecording(*this); };
    recording_.isRecording = [this] { return replay::isRecording(*this); };
    recording_.isReplaying = [this] { return replay::isReplaying(*this); };
    scheduler_.setFailureReporter([this](const QString& failure) { recorder_.message(failure); });
    dialogs_.attach(&window_,
                    [this](const QPointF& twips) { return window_.view().twipsToGlobal(twips); });
    window_.onClose = [this] { closeMat(); };
    // The look at the last battle (a click on the fusion zone) offers its "Battle!".
    battle_.offerInLook(*mat_.frmBattle.Command3);
}

Program::~Program() {
    keepAtUnexpectedExit(nullptr);
}

void Program::start() {
    installGame(mat_);
    // Qt ends the program itself when the display is lost: the duel is kept then as well.
    keepAtUnexpectedExit([this] {
        if (const auto failure = watchOnly_ ? std::nullopt : keepDuel())
            qCWarning(lcProgram) << "the duel could not be kept:" << *failure;
    });
    installAccessibility(mat_,
                         {{&window_.view(), &window_.scene(), QStringLiteral("The mat")},
                          {&battle_.view(), &battle_.scene(), QStringLiteral("The battle")},
                          {&gameEnd_.view(), &gameEnd_.scene(), QStringLiteral("The game's end")}},
                         &window_);
    mat_.quitProgram = [this] { quitNow(); };
    rememberDuelistName(*this);
    menu_->followState();
    // The mat loads once its first frame is on screen, so the player sees it at once; a
    // database or statistics file that cannot be used is reported over it.
    window_.onFirstFrame = [this] {
        scheduler_.runEvent([this] {
            recorder_.begin(mat_, random_.seed());
            if (onMatLoad)
                onMatLoad();
            reportDatabaseProblem();
            statistics_.load();
            Form_Load(mat_);
            if (!watchOnly_ && bringBackDuel(mat_, savedDuelPath())) {
                recorder_.duelBroughtBack();
                menu_->recordingChanged();
            }
        });
        // The music's player is made in the next quiet moment, well before the first song.
        QTimer::singleShot(0, &window_, [this] { audio_.prepare(); });
    };
    window_.show();
}

void Program::reportDatabaseProblem() {
    if (databaseProblem_.isEmpty())
        return;
    dialogs_.message(databaseProblem_);
    chooseDatabaseFile(mat_);
}

void Program::reportSettingNotSaved(const std::optional<QString>& failure) {
    if (!failure || std::exchange(settingFailureTold_, true))
        return;
    dialogs_.message(QStringLiteral("Your choice could not be saved to %1 (%2). It holds until the "
                                    "game ends.")
                         .arg(QDir::toNativeSeparators(settings::settingsFile()), *failure));
}

void Program::closeMat() {
    if (!watchOnly_) {
        const QString dataPath = settingAtClose(dataPathSetting_, startDbPath_, mat_.DbPath);
        if (const auto failure = settings::writeAtClose(dataPath, mat_.mmcAudio.volume()))
            dialogs_.message(*failure);
        if (const auto failure = keepDuel())
            dialogs_.message(*failure);
    }
    keepAtUnexpectedExit(nullptr);
    closeMainWindow(mat_);
}

// The duel under way comes back at the next start, as the game last waited for input.
std::optional<QString> Program::keepDuel() {
    const QJsonObject duel = keeper_.duelToKeep();
    if (duel.isEmpty())
        return std::nullopt;
    const QString failure = saveDuel(savedDuelPath(), duel);
    if (failure.isEmpty())
        return std::nullopt;
    return QStringLiteral("The duel could not be saved to %1: %2")
        .arg(QDir::toNativeSeparators(savedDuelPath()), failure);
}

// A new duel begins only while the game waits for input (the menu has asked the player).
void Program::newGame() {
    if (scheduler_.isAtRest() && recorder_.hasBegun())
        scheduler_.runEvent([this] { startNewDuel(mat_); });
}

void Program::quitNow() {
    recorder_.stopRecording();
    writeStateFile();
    if (onQuit)
        onQuit();
    std::fflush(nullptr);
    std::_Exit(0);
}

void Program::writeStateFile() const {
    const QString path = qEnvironmentVariable("ZARNOK_STATE_FILE");
    if (path.isEmpty())
        return;
    // A FIFO would hold the quitting program until someone reads it, a device takes anything.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        qCWarning(lcProgram) << "not writing the mat into" << path << "which is no regular file";
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcProgram) << "cannot write" << path;
        return;
    }
    file.write(QJsonDocument(matState(mat_)).toJson());
}

}  // namespace zarnok
