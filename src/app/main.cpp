// Zarnok: one duelist against the computer on a golden mat.
#include <QApplication>

#include "app/app_settings.h"
#include "app/game_folders.h"
#include "app/program.h"
#include "app/screen_report.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "app/user_data_folder.h"
#include "ui/qt_audio_device.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnok"));
    QApplication::setApplicationVersion(QStringLiteral(ZARNOK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZARNOK_APP_ID));
    zarnok::SingleInstance instance;
    if (!instance.isFirst())
        return 0;
    zarnok::chooseMediaBackend();
    const zarnok::GameFolders folders = zarnok::gameFolders(QCoreApplication::applicationDirPath());
    const zarnok::DatabaseChoice database = zarnok::databaseForSetting(
        folders, zarnok::settings::readDataPath(), zarnok::userDataFolder());
    zarnok::Program program(folders.appDir, database.path);
    program.mat().UserDataDir = zarnok::userDataFolder();
    if (!database.failure.isEmpty())
        program.askForDatabaseFirst(database.failure);
    program.onQuit = [&instance] { instance.release(); };
    zarnok::ScreenReport report(program.mat(), program.window().view());
    // The mat comes once the splash closes.
    zarnok::showSplash(program.scheduler(), folders.appDir, [&program] { program.start(); });
    const int code = QApplication::exec();
    program.writeStateFile();
    return code;
}
