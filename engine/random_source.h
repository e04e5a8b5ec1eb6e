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
// 64 bits from the platform's secure random numbers (std::random_device: the kernel's on
// Linux, the system's on Windows, crypto.getRandomValues in a browser).
std::uint64_t secureRandomBits();

// The program's own source: reseeded on every reseedRandom from a clock and from fresh
// secure random bits, so that two reseeds within one tick of a coarse clock still start two
// sequences. The system clock and the platform's secure bits unless others are given (the
// fuzzer gives both, read from its input, so that a run can be replayed).
class ClockRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;   // nanoseconds
    using Entropy = std::function<std::uint64_t()>; // random bits
    explicit ClockRandom(Clock readClock = systemClockNanoseconds,
                         Entropy readEntropy = secureRandomBits);
    void reseedRandom() override;
    float nextRandom() override;

private:
    Clock clock;
    Entropy entropy;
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
