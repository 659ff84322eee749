// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_text.h"

#include <QDir>
#include <QFile>

namespace zarnok::help {

namespace {

// The text from a "## " heading to the next one.
QString section(const QString& readme, const QString& heading) {
    const QString start = QStringLiteral("\n## ") + heading + QLatin1Char('\n');
    const qsizetype from = (QLatin1Char('\n') + readme).indexOf(start);
    if (from < 0)
        return {};
    const qsizetype end = readme.indexOf(QStringLiteral("\n## "), from + 1);
    return readme.mid(from, end < 0 ? -1 : end - from).trimmed();
}

}  // namespace

const QStringList& sections() {
    static const QStringList kSections{
        QStringLiteral("The game"),
        QStringLiteral("The magic cards"),
        QStringLiteral("The menu"),
        QStringLiteral("Where its files live"),
    };
    return kSections;
}

QString helpMarkdown(const QString& readme, const QString& statisticsFile,
                     const QString& settingsFile) {
    QStringList parts;
    for (const QString& heading : sections()) {
        const QString text = section(readme, heading);
        if (!text.isEmpty())
            parts.append(text);
    }
    parts.append(
        QStringLiteral("On this computer the statistics are kept in `%1` and the "
                       "settings in `%2`.")
            .arg(QDir::toNativeSeparators(statisticsFile), QDir::toNativeSeparators(settingsFile)));
    return parts.join(QStringLiteral("\n\n"));
}

QString builtInReadme() {
    QFile file(QStringLiteral(":/help/README.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace zarnok::help
