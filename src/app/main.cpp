// Zarnok: one duelist against the computer on a golden mat.
#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>

#include "app/app_settings.h"
#include "app/program.h"
#include "app/replay.h"
#include "app/screen_report.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "duel/mat_setup.h"
#include "ui/qt_audio_device.h"

namespace {

// zarnok [--record FILE | --replay FILE]
bool startRecordOrReplay(zarnok::Program& program) {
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
    if (parser.isSet(replay) && !zarnok::replay::startReplay(program, parser.value(replay)))
        return false;
    return !parser.isSet(record) || zarnok::replay::startRecording(program, parser.value(record));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnok"));
    QApplication::setApplicationVersion(QStringLiteral(ZARNOK_VERSION));
    zarnok::SingleInstance instance;
    if (!instance.isFirst())
        return 0;
    zarnok::chooseMediaBackend();
    const QString appDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    zarnok::Program program(
        appDir, zarnok::databasePathFromSetting(appDir, zarnok::settings::readDataPath()));
    program.onQuit = [&instance] { instance.release(); };
    zarnok::ScreenReport report(program.mat(), program.window().view());
    if (!startRecordOrReplay(program))
        return 2;
    // The mat comes once the splash closes.
    zarnok::showSplash(program.scheduler(), appDir, [&program] { program.start(); });
    const int code = QApplication::exec();
    zarnok::replay::stopRecording(program);
    program.writeStateFile();
    if (!program.restartWith.isEmpty()) {
        instance.release();
        QProcess::startDetached(QCoreApplication::applicationFilePath(), program.restartWith);
    }
    return code;
}
