#include "random.h"

#include <algorithm>
#include <chrono>

namespace zarnok {

Random::Random(std::optional<quint32> fixedSeed)
    : fixedSeed_(fixedSeed), engine_(fixedSeed.value_or(5489u)) {
    if (!fixedSeed_) {
        seedFromClock();
    }
}

void Random::seedFromClock() {
    if (fixedSeed_) {
        return;
    }
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<quint32>(ticks ^ (ticks >> 32)));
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
