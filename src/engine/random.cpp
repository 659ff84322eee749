// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <QStringList>
#include <algorithm>
#include <chrono>

namespace zarnok {

Random::Random(std::optional<quint32> fixedSeed)
    : fixedSeed_(fixedSeed), seed_(fixedSeed.value_or(5489u)), engine_(seed_) {
    if (!fixedSeed_) {
        seedFromClock();
    }
}

void Random::seedFromClock() {
    if (fixedSeed_) {
        return;
    }
    seed_ = clockSeed();
    engine_.seed(seed_);
    draws_ = 0;
}

void Random::fixSeed(quint32 seed) {
    fixedSeed_ = seed;
    seed_ = seed;
    engine_.seed(seed);
    draws_ = 0;
}

quint32 Random::clockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<quint32>(ticks ^ (ticks >> 32));
}

QString Random::state() const {
    return QStringLiteral("%1 %2").arg(seed_).arg(draws_);
}

// The draws are counted, not the generator's whole state written out: a duel is kept at every
// step. Far more draws than a lifetime of duels makes is refused, not replayed for minutes.
bool Random::restoreState(const QString& state) {
    constexpr quint64 kMostDraws = 100'000'000;
    const QStringList parts = state.split(u' ');
    bool seedRead = false, drawsRead = false;
    const quint32 seed = parts.value(0).toUInt(&seedRead);
    const quint64 draws = parts.value(1).toULongLong(&drawsRead);
    if (parts.size() != 2 || !seedRead || !drawsRead || draws > kMostDraws)
        return false;
    seed_ = seed;
    engine_.seed(seed);
    engine_.discard(draws);
    draws_ = draws;
    return true;
}

float Random::next() {
    ++draws_;
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

int Random::draw1ToN(int n) {
    const int k = static_cast<int>(static_cast<float>(n) * next() + 1.0f);
    return std::clamp(k, 1, std::max(n, 1));
}

}  // namespace zarnok
