// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-gen-intro FILE: writes our intro movie to FILE.
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>

#include "intro_movie.h"

Q_LOGGING_CATEGORY(lcGenIntro, "zarnok.tools.genintro")

int main(int argc, char** argv) {
    // The movie is built from shape data alone, so no GUI application is needed.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        qCCritical(lcGenIntro) << "usage: zarnok-gen-intro FILE";
        return 2;
    }
    const QByteArray movie = zarnok::intro::introMovie();
    QFile file(arguments[1]);
    // A short write counts as a failure just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(movie) != movie.size()) {
        qCCritical(lcGenIntro) << "cannot write" << file.fileName() << file.errorString();
        return 1;
    }
    return 0;
}
