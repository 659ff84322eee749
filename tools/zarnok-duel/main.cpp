// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-duel [--appdir DIR] [--db FILE] [--seed N] [--opponent NAME] [--saved-duel FILE]
//             [--autoplay DUELS [--human POLICY] | --monkey GAMES] [SCRIPT]
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "autoplay.h"
#include "carddb/card_connection.h"
#include "driver.h"
#include "monkey.h"

int main(int argc, char* argv[]) {
    // Card pictures are drawn with fonts, which need a GUI application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Every duel shuffles the decks in the card database: waiting for the disk at each of them
    // would take most of an autoplay's time, and a run's shuffles need not outlive a power loss.
    zarnok::carddb::CardConnection::setDurableWrites(false);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs Zarnok headless on virtual time."));
    parser.addHelpOption();
    // Defaults to the executable's folder; it is made absolute and given a trailing slash when the
    // options are built.
    const QCommandLineOption appDir(QStringLiteral("appdir"), QStringLiteral("Program folder."),
                                    QStringLiteral("DIR"), QCoreApplication::applicationDirPath());
    // The value is passed on unchanged as the DataPath setting.
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The DataPath setting."),
                                QStringLiteral("FILE"), QStringLiteral("NotSet"));
    // Every run without --seed uses seed 1, so runs repeat unless a seed is given.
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
    const QCommandLineOption savedDuel(
        QStringLiteral("saved-duel"),
        QStringLiteral(
            "Where `restart` keeps the duel, and a duel kept there comes back at start."),
        QStringLiteral("FILE"));
    const QCommandLineOption opponent(QStringLiteral("opponent"),
                                      QStringLiteral("The computer: classic or challenging."),
                                      QStringLiteral("NAME"), QStringLiteral("classic"));
    // Read in every mode, so an unknown policy name is refused even when there is no autoplay.
    const QCommandLineOption human(
        QStringLiteral("human"),
        QStringLiteral("The autoplay's human: peek (reads face-down cards), fair, passive, "
                       "lookahead, patient or bait."),
        QStringLiteral("POLICY"), QStringLiteral("peek"));
    parser.addOptions(
        {appDir, db, seed, autoplay, monkey, checkScores, savedDuel, opponent, human});
    parser.addPositionalArgument(QStringLiteral("script"), QStringLiteral("Commands (or stdin)."));
    // parse reports errors without exiting, so a bad option ends here with its error text and exit
    // code 2; --help is handled below by showHelp, which exits with 0.
    if (!parser.parse(app.arguments())) {
        QTextStream(stderr) << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    bool seedOk = false;
    // toUInt refuses negatives and anything above 4294967295, so "-1" fails here.
    const quint32 seedValue = parser.value(seed).toUInt(&seedOk);
    const auto opponentChoice = zarnok::opponentFromName(parser.value(opponent));
    const auto humanStyle = zarnok::humanStyleFromName(parser.value(human));
    // Only a bad seed gets its own message; an unknown opponent or human, or more than one script,
    // prints the help and exits with 2.
    if (!seedOk || !opponentChoice || !humanStyle || parser.positionalArguments().size() > 1) {
        if (!seedOk)
            QTextStream(stderr) << "--seed takes a whole number from 0 to 4294967295, not \""
                                << parser.value(seed) << "\"\n";
        QTextStream(stderr) << parser.helpText();
        return 2;
    }

    // The fields are given in the declaration order of Driver::Options. For example, "game"
    // becomes the absolute path of "game" with a trailing "/".
    const zarnok::Driver::Options options{
        QDir(parser.value(appDir)).absolutePath() + QLatin1Char('/'),
        parser.value(db),
        seedValue,
        parser.isSet(checkScores),
        parser.value(savedDuel),
        *opponentChoice};
    QTextStream out(stdout);
    // The monkey is checked before the autoplay, so it wins when both are given, and neither mode
    // reads the script argument.
    if (parser.isSet(monkey)) {
        bool gamesOk = false;
        const int games = parser.value(monkey).toInt(&gamesOk);
        // A game count of zero, a negative count or one that is not a number prints the help and
        // exits with 2.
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
        // The human style is used only here, by the autoplay.
        return zarnok::Autoplay(options, out, *humanStyle).run(duels);
    }

    QFile script;
    // Without a script argument, commands come from standard input.
    if (parser.positionalArguments().isEmpty()) {
        script.open(stdin, QIODevice::ReadOnly);
    } else {
        script.setFileName(parser.positionalArguments().first());
        // A folder gets its own message instead of the open's error text.
        if (QFileInfo(script.fileName()).isDir() || !script.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << script.fileName() << ": "
                                << (QFileInfo(script.fileName()).isDir()
                                        ? QStringLiteral("it is a folder")
                                        : script.errorString())
                                << Qt::endl;
            return 2;
        }
    }
    QTextStream in(&script);
    zarnok::Driver driver(options, out);
    // The exit code is whatever the driver's run returns for the script.
    return driver.run(in);
}
