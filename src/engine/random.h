// SPDX-License-Identifier: GPL-3.0-or-later

// The game's one random generator: uniform draws in [0, 1) in single precision. The game seeds
// it from the clock; tests and the driver fix the seed, and then re-seeding changes nothing.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <random>

namespace zarnok {

class Random {
public:
    explicit Random(std::optional<quint32> fixedSeed = std::nullopt);

    void seedFromClock();  // no effect when the seed is fixed
    // Fixes the seed from now on and starts the draws afresh from it (a replay's seed).
    void fixSeed(quint32 seed);
    // The seed of the draws: the fixed one, or the one last taken from the clock.
    quint32 seed() const { return seed_; }
    static quint32 clockSeed();
    // The draws still to come, as text, to carry a duel over to another run; restoreState
    // takes such a text back and is false (changing nothing) for any other.
    QString state() const;
    bool restoreState(const QString& state);
    float next();  // uniform in [0, 1)
    // Int(n * r + 1) with the product in single precision, kept within 1..n.
    int draw1ToN(int n);

private:
    std::optional<quint32> fixedSeed_;
    quint32 seed_ = 5489u;
    std::mt19937 engine_;
    quint64 draws_ = 0;  // since the seed
};

}  // namespace zarnok
