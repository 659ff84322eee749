// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey.h"

#include <QFile>
#include <QLoggingCategory>
#include <memory>

#include "duel/mat_setup.h"
#include "engine/player_files.h"

#include "monkey_input.h"

namespace zarnok {

namespace {

constexpr int kInputsPerGame = 3000;  // a game that has not ended by then counts as unfinished
constexpr int kInputsAtGameEnd = 3;   // random input at the game-end dialog before "Continue"
constexpr int kShrinkRuns = 400;      // replays the shrinking may spend on one violation
// After the last input the game must calm down: no game timer left running.
const QString kSettle = QStringLiteral("wait %1").arg(Invariants::kSettleMs / 1000 + 10);

quint32 gameSeed(quint32 seed, int number) {
    return seed * 1000003u + static_cast<quint32>(number);
}

}  // namespace

Monkey::Monkey(const Driver::Options& options, QTextStream& out) : options_(options), out_(out) {
    QLoggingCategory::setFilterRules(QStringLiteral("zarnok.*=false"));
    // The games play on a copy of their own; a database that is no regular file (a FIFO would
    // block the copy) is left to the game, which refuses it.
    const QString copy = cards_.filePath(QStringLiteral("KorinCards.zdb"));
    const QString database = databasePathFromSetting(options.appDir, options.dataPath);
    if (!files::notRegular(database) && QFile::copy(database, copy))
        options_.dataPath = copy;
}

Monkey::Game Monkey::play(quint32 seed, const QStringList* script) {
    QString sink;
    QTextStream quiet(&sink);
    Driver::Options options = options_;
    options.seed = seed;
    Driver driver(options, quiet);
    Game game;
    driver.scheduler().setFailureReporter([&game](const QString&) { ++game.errors; });
    driver.start();
    auto hand = std::make_unique<MonkeyInput>(driver.mat(), seed ^ 0x9e3779b9u);
    int afterEnd = 0;
    bool settled = false;
    for (int n = 0;; ++n) {
        QString line;
        if (script) {
            if (n >= script->size())
                break;
            line = script->at(n);
        } else if (settled || n >= kInputsPerGame) {
            break;
        } else if (game.ended && !driver.mat().frmGameEnd.window->isVisible()) {
            line = kSettle;
            settled = true;
        } else if (game.ended) {
            line = ++afterEnd > kInputsAtGameEnd ? QStringLiteral("click frmGameEnd.CmdContinue")
                                                 : hand->afterGameEnd();
        } else {
            line = hand->next();
        }
        game.script.append(line);
        const int restarts = driver.restarts();
        driver.execute(line, n + 1);
        if (driver.restarts() != restarts)  // the hand now plays on the mat that came back
            hand = std::make_unique<MonkeyInput>(driver.mat(), seed ^ (0x9e3779b9u + restarts));
        game.violation = driver.stuck() ? driver.stuck() : driver.invariants().check();
        ++game.checks;  // on the mat of the moment: a restart brings a new one
        game.ended = game.ended || driver.mat().frmGameEnd.window->isVisible();
        if (game.violation)
            break;
    }
    game.virtualMs = driver.scheduler().elapsedMs();
    return game;
}

// Drops chunks of commands, halving the chunk, while the same invariant still breaks.
QStringList Monkey::shrink(quint32 seed, QStringList script, const QString& invariant) {
    int runs = 0;
    for (qsizetype chunk = script.size() / 2; chunk >= 1 && runs < kShrinkRuns;) {
        bool dropped = false;
        for (qsizetype at = 0; at + chunk <= script.size() && runs < kShrinkRuns;) {
            QStringList shorter = script;
            shorter.remove(at, chunk);
            shorter.append(kSettle);  // lets a running timer show itself
            ++runs;
            const Game replay = play(seed, &shorter);
            if (replay.violation && replay.violation->name == invariant) {
                script = replay.script;  // up to the command that broke it
                if (script.last() == kSettle)
                    script.removeLast();
                dropped = true;
            } else {
                at += chunk;
            }
        }
        if (!dropped)
            chunk /= 2;
    }
    return script;
}

void Monkey::report(int number, quint32 seed, const Game& game) {
    const Invariants::Violation& v = *game.violation;
    out_ << "violation in game " << number << " (seed " << seed << "): " << v.name << ": "
         << v.detail << Qt::endl;
    const QString kind = v.name + QLatin1Char(':') + v.detail.left(40);
    if (reported_.contains(kind)) {
        out_ << "  (the same as reported above)" << Qt::endl;
        return;
    }
    reported_.insert(kind);
    const QStringList script = shrink(seed, game.script, v.name);
    out_ << "  replay with: zarnok-duel --seed " << seed
         << (options_.scoreCheck ? " --check-scores" : "") << " SCRIPT, where SCRIPT is "
         << script.size() + 2 << " lines:" << Qt::endl;
    for (const QString& line : script + QStringList{kSettle, QStringLiteral("check")})
        out_ << "    " << line << Qt::endl;
}

// The game's message when the collection cannot be played at all (missing, too small, too large,
// unreadable): random input would never reach a game's end.
std::optional<QString> Monkey::unplayable() const {
    QString sink;
    QTextStream quiet(&sink);
    Driver probe(options_, quiet);
    probe.start();
    return probe.unplayableCollection();
}

int Monkey::run(int games, quint32 seed) {
    if (const auto why = unplayable()) {
        out_ << "monkey: error: " << *why << Qt::endl;
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 inputs = 0, checks = 0, errors = 0, virtualMs = 0;
    int ended = 0, violations = 0;
    for (int number = 1; number <= games; ++number) {
        const quint32 each = gameSeed(seed, number);
        const Game game = play(each);
        inputs += game.script.size();
        checks += game.checks;
        errors += game.errors;
        virtualMs += game.virtualMs;
        ended += game.ended ? 1 : 0;
        if (game.violation) {
            ++violations;
            report(number, each, game);
        }
    }
    out_ << "monkey: games " << games << ", ended " << ended << ", inputs " << inputs
         << ", invariant checks " << checks << ", messages " << errors << ", violations "
         << violations << ", virtual time " << virtualMs / 1000 << " s, real time "
         << clock.elapsed() / 1000.0 << " s" << Qt::endl;
    return violations == 0 ? 0 : 1;
}

}  // namespace zarnok
