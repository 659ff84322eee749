// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-gen-animations FOLDER: draws the game's animated pictures and writes them as GIF files
// into FOLDER, the program's folder. Runs on the offscreen platform: it draws, never shows.
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>

#include "animations.h"

Q_LOGGING_CATEGORY(lcGenAnimations, "zarnok.tools.genanimations")

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2 || !QDir().mkpath(arguments[1])) {
        qCCritical(lcGenAnimations) << "usage: zarnok-gen-animations FOLDER";
        return 2;
    }
    const QDir folder(arguments[1]);
    using namespace zarnok::animations;
    for (const Animation& animation : {flame(), lightning(), trophy(), brokenShield()}) {
        QString error;
        if (!writeGif(animation, folder.filePath(animation.fileName), &error)) {
            qCCritical(lcGenAnimations) << error;
            return 1;
        }
    }
    return 0;
}
