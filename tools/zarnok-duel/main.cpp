// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-duel [--appdir DIR] [--db FILE] [--seed N] [--autoplay DUELS | --monkey GAMES] [SCRIPT]
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "autoplay.h"
#include "driver.h"
#include "monkey.h"

int main(int argc, char* argv[]) {
    // Card pictures are drawn with fonts, which need a GUI application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs Zarnok headless on virtual time."));
    parser.addHelpOption();
    const QCommandLineOption appDir(QStringLiteral("appdir"), QStringLiteral("Program folder."),
                                    QStringLiteral("DIR"), QCoreApplication::applicationDirPath());
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The DataPath setting."),
                                QStringLiteral("FILE"), QStringLiteral("NotSet"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Fixes every draw."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption autoplay(QStringLiteral("autoplay"),
                                      QStringLiteral("Plays whole duels against the computer."),
                                      QStringLiteral("DUELS"));
    const QCommandLineOption monkey(QStringLiteral("monkey"),
                                    QStringLiteral("Plays games with random input, checking the "
                                                   "game's invariants after every input."),
                                    QStringLiteral("GAMES"));
    const QCommandLineOption checkScores(
        QStringLiteral("check-scores"),
        QStringLiteral("The invariants also hold each score to one point per ended game."));
    parser.addOptions({appDir, db, seed, autoplay, monkey, checkScores});
    parser.addPositionalArgument(QStringLiteral("script"), QStringLiteral("Commands (or stdin)."));
    if (!parser.parse(app.arguments())) {
        QTextStream(stderr) << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    bool seedOk = false;
    const quint32 seedValue = parser.value(seed).toUInt(&seedOk);
    if (!seedOk || parser.positionalArguments().size() > 1) {
        QTextStream(stderr) << parser.helpText();
        return 2;
    }

    const zarnok::Driver::Options options{
        QDir(parser.value(appDir)).absolutePath() + QLatin1Char('/'), parser.value(db), seedValue,
        parser.isSet(checkScores)};
    QTextStream out(stdout);
    if (parser.isSet(monkey)) {
        bool gamesOk = false;
        const int games = parser.value(monkey).toInt(&gamesOk);
        if (!gamesOk || games < 1) {
            QTextStream(stderr) << parser.helpText();
            return 2;
        }
        return zarnok::Monkey(options, out).run(games, seedValue);
    }
    if (parser.isSet(autoplay)) {
        bool duelsOk = false;
        const int duels = parser.value(autoplay).toInt(&duelsOk);
        if (!duelsOk || duels < 1) {
            QTextStream(stderr) << parser.helpText();
            return 2;
        }
        return zarnok::Autoplay(options, out).run(duels);
    }

    QFile script;
    if (parser.positionalArguments().isEmpty()) {
        script.open(stdin, QIODevice::ReadOnly);
    } else {
        script.setFileName(parser.positionalArguments().first());
        if (!script.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << script.fileName() << Qt::endl;
            return 2;
        }
    }
    QTextStream in(&script);
    zarnok::Driver driver(options, out);
    return driver.run(in);
}
