// SPDX-License-Identifier: GPL-3.0-or-later

#include "autoplay_rate.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>

#include "autoplay.h"
#include "carddb/face_images.h"

namespace zarnok::bench {

namespace {

// CPU time consumed so far by all threads of this process, in seconds. The difference between two
// readings leaves out any time the process spent waiting.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The duels shuffle a copy: the program folder's collection stays as the build made it.
QString copyCollection(const QString& appDir, const QTemporaryDir& dir) {
    // The copy lives inside `dir` and is deleted with it, so the caller must keep the
    // QTemporaryDir alive for as long as the duels use the file. A missing collection ends the
    // program through qFatal.
    const QString cards = dir.filePath(QStringLiteral("KorinCards.zdb"));
    if (!QFile::copy(appDir + QStringLiteral("KorinCards.zdb"), cards)) {
        qFatal("no KorinCards.zdb in %s", qPrintable(appDir));
    }
    return cards;
}

}  // namespace

void printAutoplayRate(const QString& appDir, int duels, QTextStream& out) {
    QTemporaryDir dir;
    const QString cards = copyCollection(appDir, dir);
    // The driver's own report is written into a string that is never read; only the timings below
    // are printed.
    QString summary;
    QTextStream sink(&summary);
    Autoplay autoplay(Driver::Options{appDir, cards, 1}, sink);
    // The decoding counters are cumulative for the process, so reading them before and after the
    // run isolates the pictures decoded during these duels.
    const carddb::FaceDecoding before = carddb::faceDecoding();
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const int failed = autoplay.run(duels);
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double cpu = processCpuSeconds() - cpuBefore;
    const carddb::FaceDecoding after = carddb::faceDecoding();
    const double decoding = static_cast<double>(after.nanoseconds - before.nanoseconds) / 1e9;
    // The decoding share is measured against wall time, not CPU time. For example, 1000 duels in 4
    // s gives 250.0 duels/s, and 0.2 s of decoding gives 5.0%.
    out << QStringLiteral(
               "autoplay  %1 duels in %2 s: %3 duels/s (%4 per CPU second); picture "
               "decoding %5% of the time (%6 pictures)%7\n")
               .arg(duels)
               .arg(seconds, 0, 'f', 2)
               .arg(duels / seconds, 0, 'f', 1)
               .arg(duels / cpu, 0, 'f', 1)
               .arg(100 * decoding / seconds, 0, 'f', 1)
               .arg(after.decodes - before.decodes)
               .arg(failed ? QStringLiteral(", with errors") : QString());
}

}  // namespace zarnok::bench

namespace zarnok::bench {

// Runs the duels and keeps only the summary lines that start with "total:" or "figures:". Each
// kept line is prefixed with the pairing's name.
void printChallengerThinking(const QString& appDir, int duels, QTextStream& out) {
    QTemporaryDir dir;
    const QString cards = copyCollection(appDir, dir);
    QString summary;
    QTextStream sink(&summary);
    Autoplay(Driver::Options{appDir, cards, 1, false, {}, OpponentKind::Challenging}, sink,
             HumanStyle::Fair)
        .run(duels);
    // The summary is complete at this point, because run has returned before it is split.
    const QStringList lines = summary.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("total:")) || line.startsWith(QLatin1String("figures:")))
            out << "challenging vs fair  " << line << "\n";
    }
}

}  // namespace zarnok::bench
