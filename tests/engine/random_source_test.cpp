#include "engine/random_source.h"
#include "tests/support/fake_table.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace zorbin::test {
namespace {

TEST(RandomSource, UnitFloatStaysBelowOneAtTheTopOfTheRange) {
    EXPECT_LT(unitFloat(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(unitFloat(0), 0.0f);
    EXPECT_EQ(static_cast<int>(unitFloat(0xFFFFFFFFu) * 60.0), 59);
}

TEST(RandomSource, RandomBelowHoldsASourceThatReturnsOneInsideTheRange) {
    ScriptedRandom random;
    random.values = {1.0f, 0.0f, 0.999999f};
    EXPECT_EQ(randomBelow(random, 60), 59);
    EXPECT_EQ(randomBelow(random, 60), 0);
    EXPECT_EQ(randomBelow(random, 4), 3);
}

TEST(RandomSource, ClockSourceIsUniformEnoughOverSixtyIds) {
    ClockRandom random;
    int counts[60] = {};
    for (int i = 0; i < 60000; ++i) {
        const float r = random.nextRandom();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++counts[randomBelow(random, 60)];
    }
    for (int c : counts) {
        EXPECT_GT(c, 800);
        EXPECT_LT(c, 1200);
    }
}

TEST(RandomSource, ClockSourceReseedsFromTheClock) {
    ClockRandom a;
    ClockRandom b;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    b.reseedRandom();
    bool differ = false;
    for (int i = 0; i < 8; ++i)
        differ |= a.nextRandom() != b.nextRandom();
    EXPECT_TRUE(differ);
}

std::vector<float> firstEight(RandomSource& random) {
    std::vector<float> values;
    values.reserve(8);
    for (int i = 0; i < 8; ++i)
        values.push_back(random.nextRandom());
    return values;
}

// Every reseed reads the clock and the entropy once each; the same two readings start the
// same sequence again, and either one moved, in either half, starts another.
TEST(RandomSource, ClockSourceSeedsFromTheClockAndTheEntropyItIsGiven) {
    std::uint64_t now = 1'000'000'007;
    std::uint64_t bits = 0x0123'4567'89ab'cdef;
    ClockRandom random([&now] { return now; }, [&bits] { return bits; });
    const std::vector<float> atFirst = firstEight(random);
    for (std::uint64_t* reading : {&now, &bits}) {
        for (const std::uint64_t step : {std::uint64_t{1}, std::uint64_t{1} << 32}) {
            *reading += step;
            random.reseedRandom();
            EXPECT_NE(firstEight(random), atFirst);
            *reading -= step;
            random.reseedRandom();
            EXPECT_EQ(firstEight(random), atFirst);
        }
    }
}

// A clock as coarse as a browser's reads the same twice in a row: the platform's secure
// bits still start a new sequence at every reseed.
TEST(RandomSource, ClockSourceReseedsAnewWithinOneTickOfItsClock) {
    ClockRandom random([] { return std::uint64_t{1'700'000'000'000}; });
    const std::vector<float> first = firstEight(random);
    random.reseedRandom();
    EXPECT_NE(firstEight(random), first);
}

} // namespace
} // namespace zorbin::test
