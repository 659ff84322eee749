// SPDX-License-Identifier: GPL-3.0-or-later

// Zarnok: one duelist against the computer on a golden mat.
#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <memory>

#include "app/app_settings.h"
#include "app/game_folders.h"
#include "app/game_icon.h"
#include "app/program.h"
#include "app/replay.h"
#include "app/screen_report.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "app/terminate_signal.h"
#include "app/user_data_folder.h"
#include "engine/qt_scheduler.h"
#include "ui/qt_audio_device.h"

namespace {

// zarnok [--record FILE | --replay FILE]
struct RecordOrReplay {
    QString record;
    QString replay;

    // A file that cannot be written or read is reported; the game then plays as usual.
    void startOn(zarnok::Program& program) const {
        if (!replay.isEmpty())
            zarnok::replay::startReplay(program, replay);
        if (!record.isEmpty())
            zarnok::replay::startRecording(program, record);
    }
};

// The game's options, with Qt's --help and --version.
struct CommandLine {
    CommandLine() { parser.addOptions({record, replay}); }
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption record{QStringLiteral("record"),
                                    QStringLiteral("Records the duel into FILE."),
                                    QStringLiteral("FILE")};
    const QCommandLineOption replay{QStringLiteral("replay"),
                                    QStringLiteral("Plays a recorded duel back."),
                                    QStringLiteral("FILE")};
};

// --help and --version answer before the window system is reached, so they work anywhere, with
// no display at all. Any other fault of the command line is reported once the window system
// has taken its own options (-platform, -display).
void answerHelpOrVersion(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    CommandLine line;
    (void)line.parser.parse(QCoreApplication::arguments());
    if (line.parser.isSet(line.help))
        line.parser.showHelp();
    if (line.parser.isSet(line.version))
        line.parser.showVersion();
}

RecordOrReplay parseCommandLine() {
    CommandLine line;
    line.parser.process(*QCoreApplication::instance());
    return {line.parser.value(line.record), line.parser.value(line.replay)};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("Zarnok"));
    QApplication::setApplicationVersion(QStringLiteral(ZARNOK_VERSION));
    answerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(ZARNOK_APP_ID));
    QApplication::setWindowIcon(zarnok::gameIcon());
    const RecordOrReplay recordOrReplay = parseCommandLine();
    zarnok::SingleInstance instance;
    if (!instance.isFirst())
        return 0;
    const zarnok::GameFolders folders = zarnok::gameFolders(QCoreApplication::applicationDirPath());

    // The splash comes first, on time of its own. The audio back end, the settings, the mat and
    // its windows are built once it is on screen, while the intro plays, or at the click that
    // closes it if that comes sooner.
    zarnok::QtScheduler splashTime;
    std::unique_ptr<zarnok::Program> program;
    std::unique_ptr<zarnok::ScreenReport> report;
    const auto buildGame = [&] {
        if (program)
            return;
        zarnok::chooseMediaBackend();
        const zarnok::DatabaseChoice database = zarnok::databaseForSetting(
            folders, zarnok::settings::readDataPath(), zarnok::userDataFolder());
        program = std::make_unique<zarnok::Program>(folders.appDir, database.path);
        program->mat().UserDataDir = zarnok::userDataFolder();
        if (!database.failure.isEmpty())
            program->askForDatabaseFirst(database.failure);
        program->onQuit = [&instance] { instance.release(); };
        report = std::make_unique<zarnok::ScreenReport>(program->mat(), program->window().view());
        program->window().prepareFirstFrame();
        recordOrReplay.startOn(*program);
    };
    const auto openMat = [&] {
        buildGame();
        program->start();
    };
    zarnok::showSplash(splashTime, folders.appDir, openMat, buildGame);
    zarnok::closeOnTerminateSignal(&app, [&program] {
        if (program)
            program->window().close();
        QApplication::quit();
    });
    const int code = QApplication::exec();
    if (!program)
        return code;
    zarnok::replay::stopRecording(*program);
    program->writeStateFile();
    if (!program->restartWith.isEmpty()) {
        instance.release();
        QProcess::startDetached(QCoreApplication::applicationFilePath(), program->restartWith);
    }
    return code;
}
