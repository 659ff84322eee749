#include "app/program.h"

#include <QDir>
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
#include "duel/game_end.h"
#include "duel/mat_fields.h"
#include "duel/mat_setup.h"
#include "duel/saved_duel.h"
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
      statistics_(userDataFolder() + QStringLiteral("/statistics.json"),
                  [this](const QString& problem) { dialogs_.message(problem); }),
      menu_(new GameMenu(window_, mat_, statistics_, recording_, settings::settingsFile())) {
    mat_.frmBattle.speed = settings::readBattleSpeed();
    menu_->onSpeedChanged = [this](BattleSpeed speed) {
        if (!watchOnly_)
            settings::writeBattleSpeed(speed);
        recorder_.noteSpeed(speed);
    };
    mat_.recordGame = [this](const QString& duelist, bool won, qint64 margin) {
        if (!watchOnly_)
            statistics_.record(duelist, won, margin);
        menu_->statisticsChanged();
        return summaryText(duelist, statistics_.duelists().value(duelist));
    };
    menu_->onNewGame = [this] { newGame(); };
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
            if (!watchOnly_)
                bringBackDuel(mat_, savedDuelPath());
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
    if (!watchOnly_) {
        if (const auto failure = settings::writeAtClose(mat_.DbPath, mat_.mmcAudio.volume()))
            dialogs_.message(*failure);
        keepDuel();
    }
    input::close(scheduler_, *mat_.Game_Mat);
}

// The duel under way comes back at the next start, as the game last waited for input.
void Program::keepDuel() {
    const QJsonObject duel = keeper_.duelToKeep();
    if (duel.isEmpty())
        return;
    const QString failure = saveDuel(savedDuelPath(), duel);
    if (!failure.isEmpty())
        dialogs_.message(QStringLiteral("The duel could not be saved to %1: %2")
                             .arg(QDir::toNativeSeparators(savedDuelPath()), failure));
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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcProgram) << "cannot write" << path;
        return;
    }
    file.write(QJsonDocument(matState(mat_)).toJson());
}

}  // namespace zarnok
