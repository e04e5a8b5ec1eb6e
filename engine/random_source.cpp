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

std::uint64_t secureRandomBits() {
    std::random_device device;
    const std::uint64_t high = device();
    return high << 32 | device();
}

ClockRandom::ClockRandom(Clock readClock, Entropy readEntropy)
    : clock(std::move(readClock)), entropy(std::move(readEntropy)) {
    reseedRandom();
}

void ClockRandom::reseedRandom() {
    const std::uint64_t ticks = clock();
    const std::uint64_t bits = entropy();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                      static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    engine.seed(seq);
}

float ClockRandom::nextRandom() {
    return unitFloat(static_cast<std::uint32_t>(engine()));
}

} // namespace zorbin
