#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

std::vector<std::string> scoreCaptionsInOrder(const FakeTable& table) {
    std::vector<std::string> out;
    for (const auto& line : table.log)
        if (line.rfind("tensu(", 0) == 0)
            out.push_back(line);
    return out;
}

TEST_F(EngineTest, LosersPayTheirCardsToTheWinnerInSeatOrder) {
    m.winner = 2;
    hand(0, {5, 11, 14}); // 5 + 20 + 50
    hand(1, {0, 15, 30}); // three zeros
    hand(2, {});
    hand(3, {28, 44, 12}); // W 20, D4 50, D2 20
    m.scores = {10, -3, 0, 7, 0};
    game.scoreGame();
    EXPECT_EQ(m.scores[0], 10 - 75);
    EXPECT_EQ(m.scores[1], -3);
    EXPECT_EQ(m.scores[3], 7 - 90);
    EXPECT_EQ(m.scores[2], 165);
    EXPECT_EQ(scoreCaptionsInOrder(table),
              (std::vector<std::string>{"tensu(0) = -65", "tensu(1) = -3", "tensu(3) = -83",
                                        "tensu(2) = 165"}));
}

TEST_F(EngineTest, TheHumanWinningRewritesSeatsOneToThreeThenZero) {
    m.winner = 0;
    hand(0, {});
    hand(1, {9});
    hand(2, {25});
    hand(3, {59});
    game.scoreGame();
    EXPECT_EQ(scoreCaptionsInOrder(table),
              (std::vector<std::string>{"tensu(1) = -9", "tensu(2) = -20", "tensu(3) = -50",
                                        "tensu(0) = 79"}));
    game.scoreGame(); // a second settlement adds to the first
    EXPECT_EQ(m.scores[0], 158);
    EXPECT_EQ(table.caption({Element::tensu, 3}), "-100");
}

TEST_F(EngineTest, ScoresGoPastTheSixteenBitLimitsWithoutWrapping) {
    m.winner = 1;
    hand(0, {14});
    hand(1, {});
    hand(2, {});
    hand(3, {});
    m.scores = {-32768 + 10, 32767 - 10, 0, 0, 0};
    game.scoreGame();
    EXPECT_EQ(m.scores[0], -32808);
    EXPECT_EQ(m.scores[1], 32807);
    EXPECT_EQ(table.caption({Element::tensu, 0}), "-32808");
    EXPECT_EQ(table.caption({Element::tensu, 1}), "32807");
}

} // namespace
} // namespace zorbin::test
