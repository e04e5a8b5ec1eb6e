#include "engine/random_source.h"
#include "tests/support/fake_table.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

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

} // namespace
} // namespace zorbin::test
