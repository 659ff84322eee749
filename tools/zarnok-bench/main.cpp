// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-bench: how fast the card database serves the game, against the least the work needs.
// For card files of 60, 10,000 and 32,767 cards (every card with a drawn picture) it prints the
// deck load and one picture lookup, each beside its floor (the same SQLite work through the C
// API; a bare decode of the same picture bytes), and the peak memory of each. Then the rate of
// headless duels on the default collection beside the share of picture decoding in it.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

#include "autoplay_rate.h"
#include "card_file.h"
#include "carddb/card_art.h"
#include "carddb/card_database.h"
#include "duel/deck_loader.h"
#include "duel/game_mat.h"
#include "engine/audio_device.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/virtual_scheduler.h"
#include "sqlite_floor.h"

namespace {

using namespace zarnok;

// A benchmark must not meet a dialog: any message means the figures are wrong.
class FailingDialogs : public Dialogs {
public:
    // qFatal aborts the process, so any run that would have shown a message ends instead of
    // printing figures. The other two methods refuse every choice.
    void message(const QString& text) override { qFatal("%s", qPrintable(text)); }
    std::optional<QString> chooseDatabase() override { return std::nullopt; }
    int popupMenu(const QList<Control*>&, int, int) override { return -1; }
};

// Every call does nothing, so the benchmark needs no sound device.
class NoAudio : public AudioDevice {
public:
    void setFileName(const QString&) override {}
    void open() override {}
    void play() override {}
    void close() override {}
};

// Only the first kFaces cards get a face of their own that is drawn and encoded. Card i wears
// picture i % 16, so even 32,767 cards need only 16 drawings.
constexpr int kFaces = 16;

std::vector<cards::CardRecord> benchCards(int count) {
    std::vector<QByteArray> pictures;
    std::vector<cards::CardRecord> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        carddb::CardFace& card = records[static_cast<size_t>(i)].face;
        // The number is zero-padded to five digits, so text order matches number order: card 42 is
        // "Marches Card 00042". That padding covers every count up to 32,767.
        card.name = QStringLiteral("Marches Card %1").arg(i, 5, 10, QLatin1Char('0'));
        // Cards 0, 9, 18 and every ninth card after them are Magic; the rest are Beasts. Attack
        // and defence fall within 0 to 2999.
        card.type = i % 9 == 0 ? QStringLiteral("Magic") : QStringLiteral("Beast");
        card.attribute = QStringLiteral("Stone");
        card.attack = (i * 37) % 3000;
        card.defense = (i * 53) % 3000;
        card.level = 1 + i % 8;
        card.description = QStringLiteral("A card of the benchmark, number %1.").arg(i);
        if (i < kFaces) {
            pictures.push_back(cards::encodeJpeg(carddb::drawCardFace(card)));
        }
        // For i < kFaces the push just above makes pictures[i] exist. Every later card reuses one
        // of those first pictures.
        records[static_cast<size_t>(i)].picture = pictures[static_cast<size_t>(i % kFaces)];
    }
    return records;
}

// Peak memory of the process since the last reset, from the kernel.
qint64 statusKb(const QByteArray& field) {
    // This is Linux-only. It returns -1 when the file does not open or the field is absent. For
    // "VmHWM:   12345 kB", the text after the colon is trimmed and split, which leaves 12345.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// Writing "5" to clear_refs resets the kernel's peak resident size to the current one. If the file
// does not open, the peak still includes all earlier work.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

// Median milliseconds of `runs` runs; the peak memory of the first run in `peakKb`.
double medianMs(int runs, const std::function<void()>& work, qint64* peakKb = nullptr) {
    // runs must be at least 1. With 7 runs the sorted times give index 3, the fourth; with 3 runs
    // they give index 1. With an even count the upper middle is taken.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        // Only the first run's peak is kept, read right after the reset and the work.
        if (peakKb && i == 0) {
            *peakKb = statusKb("VmHWM");
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Times are in milliseconds and memory in kB. baseKb is the resident size before any load.
struct Figures {
    double load = 0, loadFloor = 0, picture = 0, pictureFloor = 0;
    qint64 peakKb = 0, floorPeakKb = 0, baseKb = 0;
};

Figures measure(const QString& file, int cards) {
    VirtualScheduler scheduler;
    Random random(1);
    FailingDialogs dialogs;
    NoAudio audio;
    GameMat mat(Services{scheduler, random, dialogs, audio}, QStringLiteral("/nonexistent/"), file);
    // The largest file gets 3 runs instead of 7, to keep the benchmark's total time down.
    const int runs = cards > 20000 ? 3 : 7;
    Figures figures;
    figures.baseKb = statusKb("VmRSS");
    // The floor runs before the game's load, on the same file and with the same Random. Each load
    // overwrites the shuffle keys that the previous load wrote.
    figures.loadFloor = medianMs(
        runs, [&] { bench::floorLoadDecks(file, random); }, &figures.floorPeakKb);
    figures.load = medianMs(
        runs, [&] { LoadDecks(mat); }, &figures.peakKb);

    // The middle card is looked up. For 10,000 cards that is "Marches Card 05000", whose picture
    // is 5000 % 16 = 8. Because card values depend only on the index, benchCards(kFaces)
    // reproduces the same sixteen faces.
    const QString name = QStringLiteral("Marches Card %1").arg(cards / 2, 5, 10, QLatin1Char('0'));
    const QByteArray bytes = benchCards(kFaces)[static_cast<size_t>(cards / 2 % kFaces)].picture;
    figures.picture = medianMs(301, [&] { ShowCardPicture(mat, name); });
    figures.pictureFloor = medianMs(301, [&] { carddb::decodePicture(bytes); });
    // The check comes after the runs. It rejects figures from a load that showed no picture or a
    // deck of the wrong size.
    if (mat.DBPicture->picture().bytes().isEmpty() || mat.DeckSize != cards) {
        qFatal("the benchmark's card file did not load");
    }
    return figures;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform is used unless the caller chose one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures the card database against its floor, the rate of headless duels "
                       "and the Challenging opponent's thinking per turn. Takes no arguments."));
    parser.addHelpOption();
    // A parse error or any positional argument exits with status 2 after printing the help.
    if (!parser.parse(app.arguments()) || !parser.positionalArguments().isEmpty()) {
        QTextStream(stderr) << (parser.errorText().isEmpty() ? QStringLiteral("unexpected argument")
                                                             : parser.errorText())
                            << "\n"
                            << parser.helpText();
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // showHelp exits the process.
        parser.showHelp(0);
    }
    QTextStream out(stdout);
    out << "cards   LoadDecks ms (floor, ratio)     peak MB (floor)    ShowCardPicture ms "
           "(decode, ratio)\n";
    for (const int cards : {60, 10000, 32767}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bench.zdb"));
        if (const auto failure = cards::writeCardFile(file, benchCards(cards))) {
            qFatal("%s", qPrintable(*failure));
        }
        const Figures f = measure(file, cards);
        // Ratios divide the game's time by the floor's: 12.00 ms against 4.00 ms prints 3.00x.
        // Peaks are converted from kB to MB.
        out << QStringLiteral("%1  %2 (%3, %4x)   %5 (%6)   %7 (%8, %9x)\n")
                   .arg(cards, 5)
                   .arg(f.load, 9, 'f', 2)
                   .arg(f.loadFloor, 8, 'f', 2)
                   .arg(f.load / f.loadFloor, 4, 'f', 2)
                   .arg(static_cast<double>(f.peakKb) / 1024, 7, 'f', 1)
                   .arg(static_cast<double>(f.floorPeakKb) / 1024, 7, 'f', 1)
                   .arg(f.picture, 8, 'f', 3)
                   .arg(f.pictureFloor, 6, 'f', 3)
                   .arg(f.picture / f.pictureFloor, 4, 'f', 2);
        // Each row is flushed as soon as it is done, so results appear while the larger files are
        // still being measured.
        out.flush();
    }
    // applicationDirPath has no trailing slash, and the callee appends file names directly, so the
    // slash is added here.
    bench::printAutoplayRate(QCoreApplication::applicationDirPath() + QLatin1Char('/'), 1000, out);
    bench::printChallengerThinking(QCoreApplication::applicationDirPath() + QLatin1Char('/'), 200,
                                   out);
    return 0;
}
