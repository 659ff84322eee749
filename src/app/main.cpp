// SPDX-License-Identifier: GPL-3.0-or-later

// Zarnok: one duelist against the computer on a golden mat.
#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/app_settings.h"
#include "app/blocked_close.h"
#include "app/front_window.h"
#include "app/game_folders.h"
#include "app/game_icon.h"
#include "app/program.h"
#include "app/replay.h"
#include "app/screen_report.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "app/terminate_signal.h"
#include "app/user_data_folder.h"
#include "engine/player_files.h"
#include "engine/qt_scheduler.h"
#include "ui/accessibility.h"
#include "ui/qt_audio_device.h"
#include "zarnok_version.h"

namespace {

// zarnok [--record FILE | --replay FILE]
struct RecordOrReplay {
    QString record;
    QString replay;

    // A file that cannot be written or read is reported; the game then plays as usual. The
    // recording being replayed is never recorded over.
    void startOn(zarnok::Program& program) const {
        if (!replay.isEmpty())
            zarnok::replay::startReplay(program, replay);
        if (!record.isEmpty() && zarnok::files::sameFile(record, replay))
            program.recorder().message(
                QStringLiteral("Cannot record into %1: it is the recording being replayed.")
                    .arg(record));
        else if (!record.isEmpty())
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

// Qt reads the command line as UTF-8: a file name in another encoding reaches the game with
// its odd bytes replaced, and would be read or written under that other name. It is refused,
// as the parser refuses a fault of the command line.
void refuseLossyName(const QString& name) {
    if (!name.contains(QChar::ReplacementCharacter))
        return;
    QTextStream(stderr) << QCoreApplication::applicationName().toLower() << ": " << name
                        << ": the file name is not valid UTF-8; rename the file\n";
    std::exit(1);
}

RecordOrReplay parseCommandLine() {
    CommandLine line;
    line.parser.process(*QCoreApplication::instance());
    const RecordOrReplay files{line.parser.value(line.record), line.parser.value(line.replay)};
    refuseLossyName(files.record);
    refuseLossyName(files.replay);
    return files;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("Zarnok"));
    QApplication::setApplicationVersion(QStringLiteral(ZARNOK_VERSION));
    answerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    zarnok::installAccessibilityFactory();
    QApplication::setDesktopFileName(QStringLiteral(ZARNOK_APP_ID));
    QApplication::setWindowIcon(zarnok::gameIcon());
    // A second start, whatever it asks for, brings the running game to the front and ends.
    zarnok::SingleInstance instance;
    if (!instance.isFirst()) {
        instance.askToShow();
        return 0;
    }
    instance.onShowRequest = zarnok::bringGameToFront;
    const RecordOrReplay recordOrReplay = parseCommandLine();
    const zarnok::GameFolders folders = zarnok::gameFolders(QCoreApplication::applicationDirPath());

    // The splash comes first, on time of its own. Once it is on screen the game is built in the
    // quiet moments while the intro plays, a step at a time, so that a click waits for one step
    // at most: the settings, the mat and its windows; then the mat's first frame, painted off
    // screen. A click before the first step builds the mat then.
    zarnok::QtScheduler splashTime;
    std::unique_ptr<zarnok::Program> program;
    std::unique_ptr<zarnok::ScreenReport> report;
    // A close request, a terminate signal: the game closes as its close button closes it.
    const auto closeGame = [&program] {
        if (program)
            program->window().close();
        QApplication::quit();
    };
    std::unique_ptr<zarnok::BlockedCloseFilter> blockedClose;
    const auto buildGame = [&] {
        if (program)
            return;
        zarnok::chooseMediaBackend();
        const QString setting = zarnok::settings::readDataPath();
        const zarnok::DatabaseChoice database =
            zarnok::databaseForSetting(folders, setting, zarnok::userDataFolder());
        program = std::make_unique<zarnok::Program>(folders.appDir, database.path);
        program->keepDataPathSetting(setting);
        program->mat().UserDataDir = zarnok::userDataFolder();
        if (!database.failure.isEmpty())
            program->askForDatabaseFirst(database.failure);
        program->onQuit = [&instance] { instance.release(); };
        report = std::make_unique<zarnok::ScreenReport>(program->mat(), program->window().view());
        blockedClose = std::make_unique<zarnok::BlockedCloseFilter>(program->window(), closeGame);
        app.installNativeEventFilter(blockedClose.get());
        recordOrReplay.startOn(*program);
    };
    const auto prepareGame = [&] {
        buildGame();
        QTimer::singleShot(0, qApp, [&program] {
            if (!program->window().isVisible())
                program->window().prepareFirstFrame();
        });
    };
    const auto openMat = [&] {
        buildGame();
        program->start();
    };
    // A replay is watched from its first input on: no intro before it.
    if (recordOrReplay.replay.isEmpty())
        zarnok::showSplash(splashTime, folders.appDir, openMat, prepareGame);
    else
        openMat();
    zarnok::closeOnTerminateSignal(&app, closeGame);
    const int code = QApplication::exec();
    if (!program)
        return code;
    zarnok::replay::stopRecording(*program);
    program->writeStateFile();
    if (!program->restartWith.isEmpty()) {
        instance.release();
        QProcess::startDetached(QCoreApplication::applicationFilePath(), program->restartWith);
    }
    if (!program->recorder().failure().isEmpty()) {
        QTextStream(stderr) << "the recording stopped: " << program->recorder().failure() << '\n';
        return code == 0 ? 1 : code;
    }
    return code;
}
