// SPDX-License-Identifier: GPL-3.0-or-later

// What the game keeps for the player: where it finds its data in the build folder and installed,
// the player's own copy of the card database, and settings that cannot be written.
#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/app_settings.h"
#include "app/game_folders.h"
#include "full_disk.h"

using namespace zarnok;

namespace {

// kNotSet is the DataPath setting for "no database chosen". It is handed to databaseForSetting and
// settingAtClose, and it is expected back from settingAtClose.
const QString kNotSet = QStringLiteral("NotSet");
// kCollection is the installed database's content, so a copy can be checked byte for byte against
// it.
const QByteArray kCollection = QByteArrayLiteral("the default collection");

// Parent folders are made first so nested paths work. A failed open marks the test failed and
// returns from this helper only, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file reads as empty, so comparisons fail rather than stop the run.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A game laid out as `cmake --install` does: programs in games/, data in share/games/zarnok/.
struct InstalledGame {
    // The members are initialised in declaration order, so root exists before the paths below are
    // built from it. data ends with a slash so that a file name can be appended directly.
    QTemporaryDir root;
    QString programs = root.filePath(QStringLiteral("usr/games"));
    QString data = root.filePath(QStringLiteral("usr/share/games/zarnok/"));
    QString user = root.filePath(QStringLiteral("home/.local/share/Zarnok Game"));
    InstalledGame() {
        QDir().mkpath(programs);
        writeFile(data + QStringLiteral("KorinCards.zdb"), kCollection);
    }
    // The folders are found from the program folder alone; the tests expect installed set and
    // appDir at the share/games/zarnok data folder.
    GameFolders folders() const { return gameFolders(programs); }
};

}  // namespace

class TestUserFiles : public QObject {
    Q_OBJECT
private slots:
    void buildFolderKeepsEverythingBesideTheProgram();
    void installedGameReadsItsDataAndShufflesTheUsersCopy_data();
    void installedGameReadsItsDataAndShufflesTheUsersCopy();
    void usersCopyIsMadeOnceAndKept();
    void copyThatCannotBeMadeSaysWhyAndLeavesNoFile();
    void settingsThatCannotBeWrittenAreReported();
    void settingsOnAFullDiskKeepTheOldFile_data();
    void settingsOnAFullDiskKeepTheOldFile();
    void aBinarySettingsFileIsReplacedWithoutComplaint();
    void dataPathKeepsNotSetUntilThePlayerChooses_data();
    void dataPathKeepsNotSetUntilThePlayerChooses();
    void aFailedFirstCopyIsTriedAgainAtTheNextStart();
};

// Next to a program in a build folder, appDir is that folder with a trailing slash and not
// installed. NotSet picks the database beside the program, and no user folder is created.
void TestUserFiles::buildFolderKeepsEverythingBesideTheProgram() {
    QTemporaryDir bin;
    writeFile(bin.filePath(QStringLiteral("KorinCards.zdb")), kCollection);
    const GameFolders folders = gameFolders(bin.path());
    QCOMPARE(folders.appDir, bin.path() + QLatin1Char('/'));
    QVERIFY(!folders.installed);
    const DatabaseChoice choice =
        databaseForSetting(folders, kNotSet, bin.filePath(QStringLiteral("user")));
    QCOMPARE(choice.path, bin.filePath(QStringLiteral("KorinCards.zdb")));
    QVERIFY(choice.failure.isEmpty());
    QVERIFY(!QFileInfo::exists(bin.filePath(QStringLiteral("user"))));
}

void TestUserFiles::installedGameReadsItsDataAndShufflesTheUsersCopy_data() {
    QTest::addColumn<bool>("byName");  // "NotSet", or the installed file's own path
    QTest::newRow("NotSet") << true;
    QTest::newRow("the installed file chosen in the dialog") << false;
}

void TestUserFiles::installedGameReadsItsDataAndShufflesTheUsersCopy() {
    QFETCH(bool, byName);
    InstalledGame game;
    const GameFolders folders = game.folders();
    QVERIFY(folders.installed);
    // The paths are compared canonically, so differently spelled paths to the same folder match.
    QCOMPARE(QDir(folders.appDir).canonicalPath(), QDir(game.data).canonicalPath());
    QVERIFY(folders.appDir.endsWith(u'/'));
    const QString setting = byName ? kNotSet : folders.appDir + QStringLiteral("KorinCards.zdb");
    // Both rows expect the same result: the installed file is copied into the user folder under
    // its own name, with the same bytes.
    const DatabaseChoice choice = databaseForSetting(folders, setting, game.user);
    QVERIFY2(choice.failure.isEmpty(), qPrintable(choice.failure));
    QCOMPARE(choice.path, QDir(game.user).filePath(QStringLiteral("KorinCards.zdb")));
    QCOMPARE(readFile(choice.path), kCollection);
    // A database the player chose elsewhere stays where it is.
    const QString own = game.root.filePath(QStringLiteral("own.zdb"));
    // own.zdb is never written, so this shows a path outside the installed data is returned as is,
    // without a copy.
    QCOMPARE(databaseForSetting(folders, own, game.user).path, own);
}

// The player's copy is overwritten by hand; a second lookup must return the same path and leave
// those bytes, so the copy is made only when absent.
void TestUserFiles::usersCopyIsMadeOnceAndKept() {
    InstalledGame game;
    const QString copy = databaseForSetting(game.folders(), kNotSet, game.user).path;
    writeFile(copy, QByteArrayLiteral("shuffled by the player's duels"));
    QCOMPARE(databaseForSetting(game.folders(), kNotSet, game.user).path, copy);
    QCOMPARE(readFile(copy), QByteArrayLiteral("shuffled by the player's duels"));
}

void TestUserFiles::copyThatCannotBeMadeSaysWhyAndLeavesNoFile() {
    InstalledGame game;
    // A file where the data folder should be: no folder can be made there, also for root.
    writeFile(game.user, QByteArrayLiteral("in the way"));
    // Because game.user is a plain file, the user folder cannot be made, and the failure must name
    // that path in native form and ask for a database.
    const DatabaseChoice choice = databaseForSetting(game.folders(), kNotSet, game.user);
    QVERIFY(choice.failure.contains(QDir::toNativeSeparators(game.user)));
    QVERIFY(choice.failure.contains(QLatin1String("choose a card database")));
    // Every file under the root is listed, hidden ones included, and sorted because the iterator's
    // order is not fixed. Only the blocking file and the installed database may remain, so no
    // partial copy is left behind.
    QStringList files;
    QDirIterator all(game.root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext())
        files << all.next();
    files.sort();
    QCOMPARE(files, QStringList({game.user, game.data + QStringLiteral("KorinCards.zdb")}));
}

void TestUserFiles::settingsThatCannotBeWrittenAreReported() {
    QTemporaryDir home;
    // User-scope native settings are redirected into the temporary folder, so the test never
    // touches the real configuration. writeAtClose returns nullopt on success and a message
    // otherwise.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QCOMPARE(settings::writeAtClose(QStringLiteral("/cards/mine.zdb"), 42), std::nullopt);
    QCOMPARE(settings::readDataPath(), QStringLiteral("/cards/mine.zdb"));
    QCOMPARE(settings::readVolume(), 42);

    // The configuration folder lies under a file: nothing can be written, also for root.
    writeFile(home.filePath(QStringLiteral("blocked")), {});
    // "blocked" is a file, so blocked/config can never become a folder for the settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       home.filePath(QStringLiteral("blocked/config")));
    const auto failure = settings::writeAtClose(QStringLiteral("/cards/other.zdb"), 7);
    QVERIFY(failure);
    QVERIFY2(failure->contains(QLatin1String("Zarnok.conf")), qPrintable(*failure));
}

void TestUserFiles::settingsOnAFullDiskKeepTheOldFile_data() {
    test::addFullDiskRows();
}

// The settings file on a full disk stays as it was, and the player reads why.
void TestUserFiles::settingsOnAFullDiskKeepTheOldFile() {
    QFETCH(bool, mounted);
    const QByteArray old = QByteArrayLiteral("[Options]\nDataPath=/cards/old.zdb\nVolume=30\n");
    // withOld writes the old settings under "Zarnok Game/Zarnok.conf" in any folder. It serves
    // both as the full disk's setup and for the plain folder.
    const auto withOld = [&old](const QDir& dir) {
        writeFile(dir.filePath(QStringLiteral("Zarnok Game/Zarnok.conf")), old);
    };
    const test::FullDisk disk(withOld);
    if (mounted && !disk.isReady())
        QSKIP("this machine does not let the test mount a small file system");
    QTemporaryDir plain;
    const QString home = mounted ? disk.filePath(QString()) : plain.path();
    if (!mounted)
        withOld(QDir(home));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
    std::optional<QString> failure;
    {
        // The limit lives only in this scope, so it is lifted before the file is read back. 16
        // bytes is less than the new settings need, so the write fails.
        std::optional<test::FileSizeLimit> limit;
        if (!mounted)
            limit.emplace(16);
        failure = settings::writeAtClose(QStringLiteral("/cards/a-much-longer-path/mine.zdb"), 42);
    }
    QVERIFY(failure);
    QVERIFY2(failure->contains(mounted ? QLatin1String("No space left on device")
                                       : QLatin1String("File too large")),
             qPrintable(*failure));
    // Old bytes intact show that the failed save did not truncate or partly overwrite the existing
    // file.
    QCOMPARE(readFile(settings::settingsFile()), old);
    QCOMPARE(settings::readDataPath(), QStringLiteral("/cards/old.zdb"));
}

// A settings file the game cannot make out is saved over without a false alarm.
void TestUserFiles::aBinarySettingsFileIsReplacedWithoutComplaint() {
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    // The explicit length of 18 is needed because the literal holds nul bytes, which would
    // otherwise end it early.
    writeFile(home.filePath(QStringLiteral("Zarnok Game/Zarnok.conf")),
              QByteArray("\x7f"
                         "ELF\0\0\x01[Options\xff\xfe=\n\0",
                         18));
    QCOMPARE(settings::writeAtClose(QStringLiteral("/cards/mine.zdb"), 42), std::nullopt);
    QCOMPARE(settings::readDataPath(), QStringLiteral("/cards/mine.zdb"));
    QCOMPARE(settings::readVolume(), 42);
}

// DataPath becomes a real path only when the database at close differs from the one the game
// started with. A setting already holding a path keeps it.
void TestUserFiles::dataPathKeepsNotSetUntilThePlayerChooses_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("dbPath");  // the game's database when the window closes
    QTest::addColumn<QString>("kept");
    const QString start = QStringLiteral("/home/p/.local/share/Zarnok Game/KorinCards.zdb");
    QTest::newRow("never chosen") << kNotSet << start << kNotSet;
    QTest::newRow("chosen in the dialog") << kNotSet << "/cards/mine.zdb"
                                          << "/cards/mine.zdb";
    QTest::newRow("a path kept") << "/cards/mine.zdb"
                                 << "/cards/mine.zdb"
                                 << "/cards/mine.zdb";
}

void TestUserFiles::dataPathKeepsNotSetUntilThePlayerChooses() {
    QFETCH(QString, setting);
    QFETCH(QString, dbPath);
    // The start database is the user's copy when nothing was chosen, otherwise the chosen path
    // itself.
    const QString start = setting == kNotSet
                              ? QStringLiteral("/home/p/.local/share/Zarnok Game/KorinCards.zdb")
                              : setting;
    QTEST(settingAtClose(setting, start, dbPath), "kept");
}

// The copy fails (no data folder can be made), the window closes with "NotSet" kept; once the
// folder is mended, the next start makes the copy.
void TestUserFiles::aFailedFirstCopyIsTriedAgainAtTheNextStart() {
    InstalledGame game;
    writeFile(game.user, QByteArrayLiteral("in the way"));
    // After the failure, start and close carry the same path, so settingAtClose keeps NotSet.
    // Removing the blocking file then lets the next lookup make the copy from the installed
    // collection.
    const DatabaseChoice first = databaseForSetting(game.folders(), kNotSet, game.user);
    QVERIFY(!first.failure.isEmpty());
    const QString kept = settingAtClose(kNotSet, first.path, first.path);
    QCOMPARE(kept, kNotSet);
    QVERIFY(QFile::remove(game.user));
    const DatabaseChoice next = databaseForSetting(game.folders(), kept, game.user);
    QVERIFY2(next.failure.isEmpty(), qPrintable(next.failure));
    QCOMPARE(readFile(next.path), kCollection);
}

QTEST_GUILESS_MAIN(TestUserFiles)
#include "tst_user_files.moc"
