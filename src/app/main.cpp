// Zarnok: one duelist against the computer on a golden mat.
#include <QApplication>
#include <memory>

#include "app/app_settings.h"
#include "app/program.h"
#include "app/screen_report.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "duel/mat_setup.h"
#include "engine/qt_scheduler.h"
#include "ui/qt_audio_device.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnok"));
    QApplication::setApplicationVersion(QStringLiteral(ZARNOK_VERSION));
    zarnok::SingleInstance instance;
    if (!instance.isFirst())
        return 0;
    const QString appDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');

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
        program = std::make_unique<zarnok::Program>(
            appDir, zarnok::databasePathFromSetting(appDir, zarnok::settings::readDataPath()));
        program->onQuit = [&instance] { instance.release(); };
        report = std::make_unique<zarnok::ScreenReport>(program->mat(), program->window().view());
        program->window().prepareFirstFrame();
    };
    const auto openMat = [&] {
        buildGame();
        program->start();
    };
    zarnok::showSplash(splashTime, appDir, openMat, buildGame);
    const int code = QApplication::exec();
    if (program)
        program->writeStateFile();
    return code;
}
