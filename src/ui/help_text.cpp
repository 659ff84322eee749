// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zarnok::help {

QString helpMarkdown(const QString& text, const QString& statisticsFile,
                     const QString& settingsFile) {
    // The Music folder sits beside the statistics file. For example, statistics in `dir/stats.db`
    // give `dir/Music`.
    const QString music = QFileInfo(statisticsFile).dir().filePath(QStringLiteral("Music"));
    QString filled = text;
    // Each placeholder is replaced wherever it appears. Native separators show paths the way the
    // platform writes them.
    filled.replace(QStringLiteral("{statistics}"), QDir::toNativeSeparators(statisticsFile))
        .replace(QStringLiteral("{settings}"), QDir::toNativeSeparators(settingsFile))
        .replace(QStringLiteral("{music}"), QDir::toNativeSeparators(music));
    return filled;
}

QString builtInHelp() {
    QFile file(QStringLiteral(":/help/help.md"));
    // If the resource cannot be opened, the result is an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace zarnok::help
