// Zarnok: one duelist against the computer on a golden mat.
#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <memory>

#include "app/app_settings.h"
#include "app/front_window.h"
#include "app/game_folders.h"
#include "app/program.h"
#include "app/replay.h"
#include "app/screen_report.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "app/user_data_folder.h"
#include "engine/player_files.h"
#include "engine/qt_scheduler.h"
#include "ui/qt_audio_device.h"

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

RecordOrReplay parseCommandLine() {
    QCommandLineParser parser;
    const QCommandLineOption record(QStringLiteral("record"),
                                    QStringLiteral("Records the duel into FILE."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QStringLiteral("Plays a recorded duel back."),
                                    QStringLiteral("FILE"));
    parser.addOptions({record, replay});
    parser.addHelpOption();
    parser.process(*QCoreApplication::instance());
    return {parser.value(record), parser.value(replay)};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnok"));
    QApplication::setApplicationVersion(QStringLiteral(ZARNOK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZARNOK_APP_ID));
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
