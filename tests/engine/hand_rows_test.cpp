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
    EXPECT_FALSE(table.visible({Element::player1, 6}));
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
        const Label slot{Element::player1, s};
        EXPECT_EQ(table.caption(slot), want[s - 1].caption) << s;
        EXPECT_EQ(table.back(slot), want[s - 1].back) << s;
        EXPECT_EQ(table.text(slot), want[s - 1].text) << s;
        EXPECT_TRUE(table.visible(slot)) << s;
    }
}

TEST_F(EngineTest, RemoveCardEdgesOfTheRow) {
    position(0, 0);
    hand(0, {3, 4, 5});
    table.setCaption({Element::player1, 0}, "kept");
    game.removeCard(2); // the last card: nothing moves
    EXPECT_EQ(handOf(0), (std::vector<int>{3, 4}));
    EXPECT_EQ(table.caption({Element::player1, 0}), "kept");
    EXPECT_FALSE(table.visible({Element::player1, 2}));

    std::vector<int> full;
    full.reserve(25);
    for (int i = 0; i < 25; ++i)
        full.push_back(i + 20);
    hand(1, full);
    m.turn = 1;
    game.removeCard(0);
    EXPECT_EQ(m.handCount[1], 24);
    EXPECT_EQ(m.hands[1][23], 44);
    EXPECT_EQ(m.hands[1][24], kNoCard);
    EXPECT_EQ(m.hands[1][25], kNoCard);
    EXPECT_FALSE(table.visible({Element::player2, 24}));
}

TEST_F(EngineTest, RemoveCardInsideTheComputerLoopRepaintsFaceDown) {
    position(0, 2);
    m.cpuTurn = 1;
    hand(2, {3, 28, 16, 50});
    game.removeCard(0);
    for (int s = 0; s < 3; ++s) {
        const Label slot{Element::player3, s};
        EXPECT_EQ(table.caption(slot), "Zorbin");
        EXPECT_EQ(table.back(slot), kGrey);
        EXPECT_EQ(table.text(slot), kBlack);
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
        EXPECT_EQ(table.text({Element::player4, 4}), text);
        EXPECT_EQ(table.back({Element::player4, 4}), back);
        EXPECT_TRUE(table.visible({Element::player4, 4}));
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
