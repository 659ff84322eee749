// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>

#include "app/app_settings.h"
#include "app/replay.h"
#include "app/user_data_folder.h"
#include "carddb/deck_loader.h"
#include "duel/game.h"
#include "duel/mat_fields.h"
#include "duel/mat_setup.h"
#include "engine/input.h"
#include "ui/twips_view.h"

Q_LOGGING_CATEGORY(lcProgram, "zarnok.app")

namespace zarnok {

namespace {

// The mat as the player left it last time, before its window (and volume slider) shows it.
GameMat& withSavedVolume(GameMat& mat) {
    mat.mmcAudio.setVolume(settings::readVolume());
    return mat;
}

}  // namespace

Program::Program(const QString& appDir, const QString& dbPath)
    : random_(Random::clockSeed()),  // one seed for the whole run, so a replay can repeat it
      dialogs_(appDir),
      recorder_(scheduler_, dialogs_),
      audio_(scheduler_),
      mat_(Services{scheduler_, random_, recorder_, audio_}, appDir, dbPath),
      window_(withSavedVolume(mat_)),
      battle_(
          mat_, *mat_.frmBattle.window, [this] { return mat_.frmBattle.modal; },
          [this] { return window_.view().scale(); }, &window_),
      gameEnd_(
          mat_, *mat_.frmGameEnd.window, [] { return false; },
          [this] { return window_.view().scale(); }, &window_),
      statistics_(userDataFolder() + QStringLiteral("/statistics.json"),
                  [this](const QString& problem) { dialogs_.message(problem); }),
      menu_(new GameMenu(window_, mat_, statistics_, recording_, settings::settingsFile())) {
    mat_.frmBattle.speed = settings::readBattleSpeed();
    menu_->onSpeedChanged = [this](BattleSpeed speed) {
        settings::writeBattleSpeed(speed);
        recorder_.noteSpeed(speed);
    };
    mat_.recordGame = [this](const QString& duelist, bool won, qint64 margin) {
        statistics_.record(duelist, won, margin);
        menu_->statisticsChanged();
        return summaryText(duelist, statistics_.duelists().value(duelist));
    };
    recording_.recordDuel = [this] { replay::recordChosenFile(*this); };
    recording_.replayDuel = [this] { replay::replayChosenFile(*this); };
    scheduler_.setFailureReporter([this](const QString& failure) { recorder_.message(failure); });
    dialogs_.attach(&window_,
                    [this](const QPointF& twips) { return window_.view().twipsToGlobal(twips); });
    window_.onClose = [this] { closeMat(); };
}

void Program::start() {
    installGame(mat_);
    mat_.quitProgram = [this] { quitNow(); };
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
        });
    };
    window_.show();
}

void Program::reportDatabaseProblem() {
    if (databaseProblem_.isEmpty())
        return;
    dialogs_.message(databaseProblem_);
    chooseDatabaseFile(mat_);
}

void Program::closeMat() {
    if (const auto failure = settings::writeAtClose(mat_.DbPath, mat_.mmcAudio.volume()))
        dialogs_.message(*failure);
    input::close(scheduler_, *mat_.Game_Mat);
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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcProgram) << "cannot write" << path;
        return;
    }
    file.write(QJsonDocument(matState(mat_)).toJson());
}

}  // namespace zarnok
