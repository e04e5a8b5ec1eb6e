#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

// Ids: red 0-14, blue 15-29, yellow 30-44, green 45-59; kinds 10 R, 11 S, 12 D2, 13 W, 14 D4.
struct PlayCase {
    const char* name;
    int top;
    int penalty;
    int candidate;
    bool allowed;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckPlayTable : public EngineTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(CheckPlayTable, Decides) {
    const PlayCase c = GetParam();
    position(c.top, 2);
    m.drawPenalty = c.penalty;
    hand(2, {33, c.candidate});
    game.checkPlay(1);
    EXPECT_EQ(m.cannotPlay, c.allowed ? 0 : 1);
}

TEST_F(EngineTest, CheckPlayLeavesTheScratchPairHoldingTheCandidate) {
    position(7, 0);
    hand(0, {40});
    game.checkPlay(0);
    EXPECT_EQ(m.cardFace, "R");
    EXPECT_EQ(m.cardColour, kYellow);
}

INSTANTIATE_TEST_SUITE_P(
    DecisionTable, CheckPlayTable,
    ::testing::Values(
        // A number on top.
        PlayCase{"Number_SameFace", 7, 1, 22, true}, PlayCase{"Number_SameColour", 7, 1, 10, true},
        PlayCase{"Number_Other", 7, 1, 40, false}, PlayCase{"Number_W", 7, 1, 28, true},
        PlayCase{"Number_D4", 7, 1, 59, true}, PlayCase{"Number_PenaltyIgnored", 7, 4, 22, true},
        // Reverse and skip.
        PlayCase{"Reverse_SameFace", 25, 1, 10, true}, PlayCase{"Reverse_Other", 25, 1, 56, false},
        PlayCase{"Skip_SameColour", 41, 1, 33, true},
        // A wild on top, re-coded to green.
        PlayCase{"Wild_SameColour", 58, 1, 50, true}, PlayCase{"Wild_W", 58, 1, 13, true},
        PlayCase{"Wild_D4", 58, 1, 14, true}, PlayCase{"Wild_Other", 58, 1, 5, false},
        PlayCase{"Wild_GreenD2", 58, 1, 57, true},
        // A blue wild turned up at the deal: blue counts.
        PlayCase{"DealtWild_Blue", 28, 1, 16, true}, PlayCase{"DealtWild_Red", 28, 1, 3, false},
        // A draw two with no stack pending.
        PlayCase{"D2Fresh_SameColour", 42, 1, 33, true},
        PlayCase{"D2Fresh_SameFace", 42, 1, 57, true}, PlayCase{"D2Fresh_W", 42, 1, 13, true},
        PlayCase{"D2Fresh_D4", 42, 1, 14, true}, PlayCase{"D2Fresh_Other", 42, 1, 48, false},
        // A running draw-two stack.
        PlayCase{"D2Stack_D2", 42, 2, 12, true}, PlayCase{"D2Stack_SameColour", 42, 2, 35, false},
        PlayCase{"D2Stack_D4", 42, 2, 44, false}, PlayCase{"D2Stack_W", 42, 2, 43, false},
        // A draw four, re-coded to red, fresh and running.
        PlayCase{"D4Fresh_SameColour", 14, 1, 3, true}, PlayCase{"D4Fresh_W", 14, 1, 28, true},
        PlayCase{"D4Fresh_Other", 14, 1, 33, false}, PlayCase{"D4Stack_D4", 14, 4, 44, true},
        PlayCase{"D4Stack8_D4", 14, 8, 29, true}, PlayCase{"D4Stack_RedD2", 14, 4, 12, false},
        PlayCase{"D4Stack_Red3", 14, 4, 3, false}, PlayCase{"D4Stack_W", 14, 4, 13, false}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace zorbin::test
