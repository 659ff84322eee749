// Zarnok: one duelist against the computer on a golden mat.
#include <QApplication>

#include "app/app_settings.h"
#include "app/program.h"
#include "app/screen_report.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "duel/mat_setup.h"
#include "ui/qt_audio_device.h"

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
    // The mat comes once the splash closes.
    zarnok::showSplash(program.scheduler(), appDir, [&program] { program.start(); });
    const int code = QApplication::exec();
    program.writeStateFile();
    return code;
}
