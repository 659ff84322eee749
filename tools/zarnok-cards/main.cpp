// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-cards: builds, lists and checks card database files for the game.
//   zarnok-cards build LIST.txt [IMAGEDIR] OUT.zdb
//   zarnok-cards list DB
//   zarnok-cards check DB
// Exit codes: 0 done, 1 the list or the file has problems, 2 wrong use.

#include <QGuiApplication>
#include <QTextStream>

#include "card_build.h"
#include "card_check.h"

namespace {

using namespace zarnok;

// The values are the exit codes given in the usage comment at the top.
constexpr int kDone = 0, kProblems = 1, kUsage = 2;

// Function-local statics give one buffered stream for each descriptor, made on first use and
// flushed when it is destroyed at exit.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int usage() {
    err() << "usage: zarnok-cards build LIST.txt [IMAGEDIR] OUT.zdb\n"
             "       zarnok-cards list DB\n"
             "       zarnok-cards check DB\n";
    return kUsage;
}

int build(const QString& listPath, const QString& imageDir, const QString& outPath) {
    const QStringList problems = cards::buildCardFile(listPath, imageDir, outPath);
    for (const QString& problem : problems) {
        err() << listPath << ": " << problem << '\n';
    }
    if (!problems.isEmpty()) {
        return kProblems;
    }
    // The card count comes from reading the written file back, not from the list.
    out() << outPath << ": " << cards::checkCardFile(outPath).cards << " cards\n";
    return kDone;
}

int list(const QString& path) {
    const QString failure =
        cards::listCards(path, [](const QString& line) { out() << line << '\n'; });
    if (!failure.isEmpty()) {
        err() << failure << '\n';
        return kProblems;
    }
    return kDone;
}

int check(const QString& path) {
    const cards::CheckReport report = cards::checkCardFile(path);
    for (const QString& note : report.notes) {
        out() << "note: " << note << '\n';
    }
    for (const QString& problem : report.problems) {
        err() << "problem: " << problem << '\n';
    }
    // The summary is printed even when there are problems. Notes alone never make the exit code 1.
    out() << path << ": " << report.cards << " cards, " << report.problems.size() << " problems\n";
    return report.problems.isEmpty() ? kDone : kProblems;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The tool draws card faces but never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The variable is set only when it is unset, so a platform the user picked is kept.
        // "offscreen" lets QGuiApplication start without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // Drops the program name, so args[0] is the command.
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    // With three arguments the call is "build LIST OUT". With four it is "build LIST IMAGEDIR
    // OUT". The output is always args.last().
    if (command == QLatin1String("build") && (args.size() == 3 || args.size() == 4)) {
        const bool withImages = args.size() == 4;
        return build(args[1], withImages ? args[2] : QString(), args.last());
    }
    if (command == QLatin1String("list") && args.size() == 2) {
        return list(args[1]);
    }
    if (command == QLatin1String("check") && args.size() == 2) {
        return check(args[1]);
    }
    // Any other command or argument count prints the usage and exits with 2.
    return usage();
}
