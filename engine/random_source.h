#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace zorbin {

// The game's source of chance, behind an interface so a test or the simulator can deal a
// known deck.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedRandom() = 0;
    // Uniform in [0, 1); never 1.
    virtual float nextRandom() = 0;
};

// floor(nextRandom() * n), held below n even if a source misbehaves.
int randomBelow(RandomSource& random, int n);

// Turns 32 random bits into a float in [0, 1) with 24 significant bits, so that rounding can
// never produce 1.0 (std::generate_canonical<float> can, with libstdc++).
float unitFloat(std::uint32_t bits);

// Nanoseconds since the epoch by the system clock.
std::uint64_t systemClockNanoseconds();

// The program's own source: reseeded from a clock on every reseedRandom, the system clock
// unless another is given (the fuzzer gives one that it reads from its input).
class ClockRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>; // nanoseconds
    explicit ClockRandom(Clock readClock = systemClockNanoseconds);
    void reseedRandom() override;
    float nextRandom() override;

private:
    Clock clock;
    std::mt19937 engine;
};

// A reproducible source for tests, the simulator and the benchmarks: reseeding keeps the
// sequence going, so a seed fixes a whole run.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine(seed) {}
    void reseedRandom() override {}
    float nextRandom() override { return unitFloat(static_cast<std::uint32_t>(engine())); }

private:
    std::mt19937_64 engine;
};

} // namespace zorbin
