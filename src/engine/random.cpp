// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <algorithm>
#include <chrono>
#include <sstream>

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
}

void Random::fixSeed(quint32 seed) {
    fixedSeed_ = seed;
    seed_ = seed;
    engine_.seed(seed);
}

quint32 Random::clockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<quint32>(ticks ^ (ticks >> 32));
}

QString Random::state() const {
    std::ostringstream out;
    out << seed_ << ' ' << engine_;
    return QString::fromStdString(out.str());
}

bool Random::restoreState(const QString& state) {
    std::istringstream in(state.toStdString());
    quint32 seed = 0;
    std::mt19937 engine;
    in >> seed >> engine;
    if (in.fail())
        return false;
    seed_ = seed;
    engine_ = engine;
    return true;
}

float Random::next() {
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

int Random::draw1ToN(int n) {
    const int k = static_cast<int>(static_cast<float>(n) * next() + 1.0f);
    return std::clamp(k, 1, std::max(n, 1));
}

}  // namespace zarnok
