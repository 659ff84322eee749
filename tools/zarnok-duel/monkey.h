// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-duel --monkey: whole games on virtual time against the real computer, with random input
// at random moments, the game's invariants checked after every input. A violation is printed with
// the game's seed and the driver script that shows it, shrunk to the fewest commands that still
// do.
#pragma once

#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <optional>

#include "driver.h"
#include "invariants.h"

namespace zarnok {

class Monkey {
public:
    Monkey(const Driver::Options& options, QTextStream& out);

    // Plays `games` games from `seed` on; 0 when no invariant broke.
    int run(int games, quint32 seed);

private:
    struct Game {
        QStringList script;  // every command run, in order
        std::optional<Invariants::Violation> violation;
        bool ended = false;
        qint64 checks = 0, errors = 0, virtualMs = 0;
    };

    // Plays one game with fresh random input, or replays `script` when given.
    Game play(quint32 seed, const QStringList* script = nullptr);
    std::optional<QString> unplayable() const;
    QStringList shrink(quint32 seed, QStringList script, const QString& invariant);
    void report(int number, quint32 seed, const Game& game);

    QTemporaryDir cards_;  // the monkey's own copy of the card database, which each game shuffles
    Driver::Options options_;
    QTextStream& out_;
    QSet<QString> reported_;  // one report per kind of violation
};

}  // namespace zarnok
