#pragma once

#include <cstdint>
#include <limits>

namespace zorbin::tools {

inline constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15;

// SplitMix64's output function: every bit of `z` reaches every bit of the result.
constexpr std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// The seed of game `number` of a run seeded with `seed`: a function of the two alone, so a
// game plays the same whichever thread plays it, and alone.
constexpr std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t number) {
    return mix64(mix64(seed + kGoldenGamma) + number * kGoldenGamma);
}

// SplitMix64 as a random bit generator: cheap to seed, so one can be made for every game.
class SplitMix64 {
public:
    using result_type = std::uint64_t;
    explicit SplitMix64(std::uint64_t seed) : state(seed) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return mix64(state += kGoldenGamma); }

private:
    std::uint64_t state;
};

} // namespace zorbin::tools
