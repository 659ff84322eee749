// SPDX-License-Identifier: GPL-3.0-or-later

// The player's files: a whole file replaces the old one or leaves it as it was, whatever fails
// (a full disk, a size limit, a read-only folder), and a path that is no regular file is refused.
#include <sys/stat.h>
#include <QTest>

#include "engine/player_files.h"
#include "full_disk.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

// The old contents that every failing row must leave in place.
const QByteArray kOld = QByteArrayLiteral("{\"the old file\": 147}\n");
const QByteArray kNew(4096, 'n');  // more than the limits below let through

// Where statistics.json is written: an empty folder, over an old file, on the FullDisk fixture
// (full or read-only), under a size limit, or where a folder or FIFO already has that name.
enum class Place { Empty, OldFile, FullDisk, SizeLimit, ReadOnlyFolder, Folder, Fifo };

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Empty when the file cannot be opened, so a missing file compares as empty contents.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Lets QTest hold Place in a data column.
Q_DECLARE_METATYPE(Place)

class PlayerFilesTest : public QObject {
    Q_OBJECT

private slots:
    void wholeFileOrTheOldOne_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("failure");  // a part of the reason; empty: written
        QTest::newRow("a new file") << Place::Empty << QString();
        QTest::newRow("over the old file") << Place::OldFile << QString();
        // Each failure text only has to appear somewhere in the returned reason, not match it
        // whole.
        QTest::newRow("a full disk") << Place::FullDisk << "No space left on device";
        QTest::newRow("past the file size limit") << Place::SizeLimit << "File too large";
        QTest::newRow("a read-only folder") << Place::ReadOnlyFolder << "is read-only";
        QTest::newRow("a folder of that name") << Place::Folder << "is a folder";
        QTest::newRow("a FIFO of that name") << Place::Fifo << "is not a regular file";
    }
    void wholeFileOrTheOldOne() {
        QFETCH(Place, place);
        QFETCH(QString, failure);
        const auto withOld = [](const QDir& dir) {
            put(dir.filePath(QStringLiteral("statistics.json")), kOld);
        };
        // Only the full-disk and read-only rows seed the fixture with the old file through
        // withOld; every other row passes an empty function. Then is ReadOnly for the read-only
        // row and Full for the rest.
        const FullDisk disk(
            place == Place::FullDisk || place == Place::ReadOnlyFolder
                ? withOld
                : std::function<void(const QDir&)>(),
            place == Place::ReadOnlyFolder ? FullDisk::Then::ReadOnly : FullDisk::Then::Full);
        const bool onDisk = place == Place::FullDisk || place == Place::ReadOnlyFolder;
        // Only the two on-disk rows need the fixture; the others write in a plain temporary folder
        // and never skip.
        if (onDisk && !disk.isReady())
            QSKIP("this machine does not let the test mount a small file system");
        QTemporaryDir plain;
        const QString file = onDisk ? disk.filePath(QStringLiteral("statistics.json"))
                                    : plain.filePath(QStringLiteral("statistics.json"));
        if (place == Place::OldFile || place == Place::SizeLimit)
            put(file, kOld);
        if (place == Place::Folder)
            QVERIFY(QDir().mkpath(file));
        if (place == Place::Fifo)
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);

        std::optional<QString> result;
        {
            // The block ends the limit's life right after writeWhole, so the checks below run
            // without it.
            std::optional<FileSizeLimit> limit;
            if (place == Place::SizeLimit)
                limit.emplace(1024);
            // nullopt means the file was written; otherwise the result is the reason text.
            result = files::writeWhole(file, kNew);
        }
        if (failure.isEmpty()) {
            QCOMPARE(result, std::nullopt);
            QCOMPARE(contents(file), kNew);
        } else {
            QVERIFY(result);
            QVERIFY2(result->contains(failure), qPrintable(*result));
        }
        // A write that fails for lack of room, for size or for permission leaves the old bytes
        // exactly as they were.
        if (place == Place::FullDisk || place == Place::SizeLimit || place == Place::ReadOnlyFolder)
            QCOMPARE(contents(file), kOld);
        if (place == Place::Folder)
            QVERIFY(QFileInfo(file).isDir());
        if (place == Place::Fifo)
            QVERIFY(!QFileInfo(file).isFile() && QFileInfo::exists(file));
        // No temporary file stays behind.
        const QDir folder = QFileInfo(file).dir();
        // Dirs and System are listed too, so a leftover temporary folder or special file would
        // show. The folder and FIFO rows pass because their own entry is statistics.json.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("statistics.json")});
    }

    // --replay F --record F must not record over F, however F is written.
    void sameFileThroughAnyName() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("duel.zd"));
        put(file, kOld);
        const QString link = dir.filePath(QStringLiteral("link.zd"));
        // A symbolic link that names the same file.
        QVERIFY(QFile::link(file, link));
        QVERIFY(files::sameFile(file, file));
        QVERIFY(files::sameFile(file, link));
        // A path with a "." component still counts as the same file.
        QVERIFY(files::sameFile(dir.path() + QStringLiteral("/./duel.zd"), file));
        QVERIFY(!files::sameFile(file, dir.filePath(QStringLiteral("other.zd"))));
        // A file that does not exist is not the same as itself, and an empty path matches nothing.
        QVERIFY(!files::sameFile(dir.filePath(QStringLiteral("new.zd")),
                                 dir.filePath(QStringLiteral("new.zd"))));
        QVERIFY(!files::sameFile(file, QString()));
    }
};

QTEST_GUILESS_MAIN(PlayerFilesTest)
#include "test_player_files.moc"
