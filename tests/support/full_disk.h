// SPDX-License-Identifier: GPL-3.0-or-later

// Folders where writing fails, for the tests of what a full disk does to the player's files.
// FullDisk mounts a small tmpfs and fills it, where the test may mount (as root, where the
// container lets it); elsewhere it is not ready and the test skips that case. FileSizeLimit
// makes every write past a size fail (as a full disk does, with "File too large") anywhere.
#pragma once

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace zarnok::test {

class FullDisk {
public:
    enum class Then { Full, ReadOnly };

    // `before` puts the files that are there before the disk fills up (or turns read-only).
    explicit FullDisk(const std::function<void(const QDir&)>& before = {}, Then then = Then::Full) {
        mounted_ = mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                          QStringLiteral("size=64k"), QStringLiteral("zarnok-test"), dir_.path()});
        if (!mounted_)
            return;
        if (before)
            before(QDir(dir_.path()));
        if (then == Then::ReadOnly) {
            mounted_ = mount({QStringLiteral("-o"), QStringLiteral("remount,ro"), dir_.path()}) ||
                       (unmount(), false);
            return;
        }
        QFile filler(dir_.filePath(QStringLiteral(".filler")));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(512, 'x');
        while (filler.write(block) > 0) {
        }
    }
    ~FullDisk() {
        if (mounted_)
            unmount();
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool isReady() const { return mounted_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // The files in the folder, but the one that fills it.
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

private:
    static bool mount(const QStringList& arguments) {
        QProcess mount;
        mount.start(QStringLiteral("mount"), arguments);
        return mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit &&
               mount.exitCode() == 0;
    }
    void unmount() { QProcess::execute(QStringLiteral("umount"), {dir_.path()}); }

    QTemporaryDir dir_;
    bool mounted_ = false;
};

// While it lives, no file of this process grows past `bytes`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// The two ways a test fills the disk, as the rows of a data table: column "mounted" is true for
// a full tmpfs (FullDisk), false for a file size limit (FileSizeLimit).
inline void addFullDiskRows() {
    QTest::addColumn<bool>("mounted");
    QTest::newRow("a full disk") << true;
    QTest::newRow("past the file size limit") << false;
}

}  // namespace zarnok::test
