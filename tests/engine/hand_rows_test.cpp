#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

TEST_F(EngineTest, RemoveCardClosesTheGapAndRepaintsOnlyTheMovedCards) {
    position(0, 0);
    hand(0, {3, 28, 40, 59, 7, 16, 50});
    table.setCaption({Element::player1, 0}, "before");
    game.removeCard(1);
    EXPECT_EQ(handOf(0), (std::vector<int>{3, 40, 59, 7, 16, 50}));
    EXPECT_EQ(m.hands[0][6], kNoCard);
    EXPECT_FALSE(table.at({Element::player1, 6}).visible);
    EXPECT_EQ(table.caption({Element::player1, 0}), "before"); // not repainted
    struct Want {
        const char* caption;
        Rgb back, text;
    };
    const Want want[] = {{"R", kYellow, kBlack},
                         {"D4", kWhite, kBlack},
                         {"7", kRed, kWhite},
                         {"1", kBlue, kWhite},
                         {"5", kGreen, kBlack}};
    for (int s = 1; s <= 5; ++s) {
        const LabelState& slot = table.at({Element::player1, s});
        EXPECT_EQ(slot.caption, want[s - 1].caption) << s;
        EXPECT_EQ(slot.back, want[s - 1].back) << s;
        EXPECT_EQ(slot.text, want[s - 1].text) << s;
        EXPECT_TRUE(slot.visible) << s;
    }
}

TEST_F(EngineTest, RemoveCardEdgesOfTheRow) {
    position(0, 0);
    hand(0, {3, 4, 5});
    table.setCaption({Element::player1, 0}, "kept");
    game.removeCard(2); // the last card: nothing moves
    EXPECT_EQ(handOf(0), (std::vector<int>{3, 4}));
    EXPECT_EQ(table.caption({Element::player1, 0}), "kept");
    EXPECT_FALSE(table.at({Element::player1, 2}).visible);

    std::vector<int> full;
    for (int i = 0; i < 25; ++i)
        full.push_back(i + 20);
    hand(1, full);
    m.turn = 1;
    game.removeCard(0);
    EXPECT_EQ(m.handCount[1], 24);
    EXPECT_EQ(m.hands[1][23], 44);
    EXPECT_EQ(m.hands[1][24], kNoCard);
    EXPECT_EQ(m.hands[1][25], kNoCard);
    EXPECT_FALSE(table.at({Element::player2, 24}).visible);
}

TEST_F(EngineTest, RemoveCardInsideTheComputerLoopRepaintsFaceDown) {
    position(0, 2);
    m.cpuTurn = 1;
    hand(2, {3, 28, 16, 50});
    game.removeCard(0);
    for (int s = 0; s < 3; ++s) {
        const LabelState& slot = table.at({Element::player3, s});
        EXPECT_EQ(slot.caption, "Zorbin");
        EXPECT_EQ(slot.back, kGrey);
        EXPECT_EQ(slot.text, kBlack);
    }
}

TEST_F(EngineTest, ShowCardTextColourFollowsTheBackColour) {
    m.turn = 3;
    const std::pair<Rgb, Rgb> cases[] = {{kRed, kWhite},   {kBlue, kWhite},  {kYellow, kBlack},
                                         {kGreen, kBlack}, {kWhite, kBlack}, {kGrey, kBlack}};
    for (const auto& [back, text] : cases) {
        m.cardColour = back;
        m.cardFace = "x";
        game.showCard(4);
        EXPECT_EQ(table.at({Element::player4, 4}).text, text);
        EXPECT_EQ(table.at({Element::player4, 4}).back, back);
        EXPECT_TRUE(table.at({Element::player4, 4}).visible);
    }
}

TEST_F(EngineTest, CheckCallSetsTheMarkAtOneCard) {
    struct Case {
        std::vector<int> cards;
        const char* mark;
        int hasCards;
    };
    const Case cases[] = {{{5}, "Zorbin", 1}, {{}, "", 0}, {{5, 6}, "", 1}, {{5, 6, 7}, "", 1}};
    for (const Case& c : cases) {
        m.turn = 1;
        hand(1, c.cards);
        table.setCaption({Element::callMark, 1}, "stale");
        game.checkCall();
        EXPECT_EQ(table.caption({Element::callMark, 1}), c.mark) << c.cards.size();
        EXPECT_EQ(m.hasCards, c.hasCards) << c.cards.size();
    }
}

} // namespace
} // namespace zorbin::test
