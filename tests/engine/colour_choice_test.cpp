#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

TEST_F(EngineTest, ChoiceHandlingRecodesOnlyWildsAndOnlyForAButton) {
    struct Case {
        int top, index, want;
    };
    const Case cases[] = {{13, 3, 58}, {58, 0, 13}, {29, 0, 14}, {44, 1, 29}, {28, 1, 28},
                          {43, 2, 43}, {5, 2, 5},   {12, 3, 12}, {13, 4, 13}, {14, -1, 14}};
    for (const Case& c : cases) {
        m.topCard = static_cast<CardId>(c.top);
        game.command1Click(c.index);
        EXPECT_EQ(m.topCard, c.want) << c.top << " by " << c.index;
    }
}

TEST_F(EngineTest, AComputerPicksEachColourAtRandomWithoutADialog) {
    m.cpuTurn = 1;
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) {
        m.topCard = 43;
        game.pickColour();
        ASSERT_EQ(m.topCard % 15, 13);
        ++counts[m.topCard / 15];
    }
    for (int c : counts) {
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
    for (const auto& line : table.log)
        EXPECT_EQ(line.find("colour dialog"), std::string::npos);
    EXPECT_EQ(random.reseeds, 0);
}

} // namespace
} // namespace zorbin::test
