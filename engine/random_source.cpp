#include "engine/random_source.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace zorbin {

float unitFloat(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

int randomBelow(RandomSource& random, int n) {
    // The product is taken in double, where it is exact, so it cannot round up to n; for a
    // value in [0, 1) truncation is the floor.
    const int i = static_cast<int>(static_cast<double>(random.nextRandom()) * n);
    return std::clamp(i, 0, n - 1);
}

std::uint64_t systemClockNanoseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

ClockRandom::ClockRandom(Clock readClock) : clock(std::move(readClock)) {
    reseedRandom();
}

void ClockRandom::reseedRandom() {
    const std::uint64_t ticks = clock();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine.seed(seq);
}

float ClockRandom::nextRandom() {
    return unitFloat(static_cast<std::uint32_t>(engine()));
}

} // namespace zorbin
