// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/player_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace zarnok::files {

namespace {

// Why a file cannot be made in its folder, when the folder says so (Qt would only say that the
// old file is not writable).
QString openFailure(const QString& path, QSaveFile& out) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("the folder %1 is read-only")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return out.errorString();
}

}  // namespace

std::optional<QString> writeWhole(const QString& path, const QByteArray& bytes) {
    if (const auto odd = notRegular(path))
        return QDir::toNativeSeparators(path) + QLatin1Char(' ') + *odd;
    QSaveFile out(path);
    // Unbuffered: a short write comes back at once with its reason (a buffered one would only
    // fail at the commit, which Qt does not check, and would rename a cut file over the old).
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(path, out);
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return out.errorString();  // the temporary file goes with `out`
        done += written;
    }
    if (!out.commit())
        return out.errorString();
    return std::nullopt;
}

std::optional<QString> notRegular(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return std::nullopt;
    if (info.isDir())
        return QStringLiteral("is a folder");
    return QStringLiteral("is not a regular file");
}

bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace zarnok::files
