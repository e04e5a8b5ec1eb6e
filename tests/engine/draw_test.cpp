#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

class DrawTest : public EngineTest {
protected:
    void SetUp() override {
        position(7, 0); // a red 7 on top, the human to move
        hand(1, {30, 31});
        hand(2, {32, 33});
        hand(3, {34, 35});
    }
    // A hand of `count` cards, none of them red: the blue 0 to 8, then the green cards from
    // the 0 on.
    static std::vector<int> longHand(int count) {
        std::vector<int> cards;
        cards.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            cards.push_back(i < 9 ? 15 + i : 36 + i);
        return cards;
    }
    int questions() const {
        int n = 0;
        for (const auto& line : table.log)
            n += line.rfind("ask: 切りますか？ [default Yes]", 0) == 0;
        return n;
    }
};

TEST_F(DrawTest, TheHumanMayPlayAFittingCardAtOnceAndTheComputersThenMove) {
    hand(0, {40, 41});
    stock({50, 3}); // the red 3 is drawn
    buryTheRest();
    table.answers = {Answer::Yes};
    int pausesSeen = 0;
    table.everyPause = [&] {
        ++pausesSeen;
        table.isClosing = true;
    };
    game.yamaClick();
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(m.topCard, 3);
    EXPECT_EQ(handOf(0), (std::vector<int>{40, 41}));
    EXPECT_EQ(pausesSeen, 1); // the computer players' loop ran
    EXPECT_EQ(m.singleDraw, 0);
}

TEST_F(DrawTest, AnsweringNoKeepsTheCardAndPassesTheTurn) {
    hand(0, {40, 41});
    stock({50, 3});
    table.answers = {Answer::No};
    m.cpuTurn = 0;
    game.drawCards(1);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(handOf(0), (std::vector<int>{40, 41, 3}));
    EXPECT_EQ(m.topCard, 7);
    EXPECT_EQ(m.turn, 1);
    EXPECT_EQ(m.singleDraw, 0);
    EXPECT_EQ(m.deckTop, 0);
}

TEST_F(DrawTest, ANonFittingCardIsNotOfferedAndADrawnWildIsWhite) {
    hand(0, {40});
    stock({28, 36});
    game.drawCards(1);
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(m.turn, 1);
    m.turn = 0;
    table.answers = {Answer::No};
    game.drawCards(1); // the blue W fits anything
    EXPECT_EQ(questions(), 1);
    const Label slot{Element::player1, 2};
    EXPECT_EQ(table.caption(slot), "W");
    EXPECT_EQ(table.back(slot), kWhite);
    EXPECT_EQ(table.text(slot), kBlack);
}

TEST_F(DrawTest, AComputerPlaysAFittingDrawnCardWithoutAQuestionAndHidesOthers) {
    m.turn = 1;
    m.cpuTurn = 1;
    stock({36, 5});
    game.drawCards(1);
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(m.topCard, 5);
    EXPECT_EQ(m.turn, 2);
    game.drawCards(1); // seat 2 draws the yellow 6, which does not fit the red 5
    EXPECT_EQ(m.hands[2][2], 36);
    EXPECT_EQ(table.caption({Element::player3, 2}), "Zorbin");
    EXPECT_EQ(table.back({Element::player3, 2}), kGrey);
    EXPECT_EQ(m.turn, 3);
}

TEST_F(DrawTest, APenaltyIsDrawnWholeWithoutAnOffer) {
    m.topCard = 42;
    m.drawPenalty = 4;
    hand(0, {40});
    stock({1, 2, 3, 4, 5});
    game.drawCards(1);
    EXPECT_EQ(handOf(0), (std::vector<int>{40, 5, 4, 3, 2}));
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(m.drawPenalty, 1);
    EXPECT_EQ(m.turn, 1);
    EXPECT_EQ(m.singleDraw, 0);
}

TEST_F(DrawTest, TheStockIsRebuiltInTheMiddleOfAPenalty) {
    m.topCard = 42;
    m.drawPenalty = 4;
    hand(0, {40});
    stock({1, 2});
    m.playedCount = 3;
    random.values = {3 / 60.f + 0.001f, 4 / 60.f + 0.001f, 5 / 60.f + 0.001f};
    game.drawCards(1);
    // deck(0..2) becomes 3, 4, 5; drawn from the top: 5, then 4.
    EXPECT_EQ(handOf(0), (std::vector<int>{40, 2, 1, 5, 4}));
    EXPECT_EQ(m.deckTop, 0);
    EXPECT_EQ(m.playedCount, 0);
    EXPECT_EQ(random.reseeds, 1);
}

TEST_F(DrawTest, AFullHandStopsTheDrawAndDropsTheRest) {
    m.topCard = 42;
    m.drawPenalty = 4;
    hand(0, longHand(23));
    stock({1, 2, 3, 4, 5});
    game.drawCards(1);
    EXPECT_EQ(m.handCount[0], 25);
    EXPECT_EQ(table.messages(), std::vector<std::string>{"これ以上カードを持てません"});
    EXPECT_EQ(m.deckTop, 2);
    EXPECT_EQ(m.drawPenalty, 1);
    EXPECT_EQ(m.turn, 1);
}

TEST_F(DrawTest, AtTwentyFiveCardsTheOfferConcernsTheLastCardHeld) {
    std::vector<int> cards = longHand(24);
    cards.push_back(3); // a red 3 in slot 24 fits the red 7
    hand(0, cards);
    stock({1, 2});
    table.answers = {Answer::No};
    game.drawCards(1);
    EXPECT_EQ(table.messages(), std::vector<std::string>{"これ以上カードを持てません"});
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(m.deckTop, 1);
    EXPECT_EQ(m.turn, 1);
}

TEST_F(DrawTest, AnEmptyStockWithNothingBuriedStopsTheDrawAndStillPassesTheTurn) {
    m.topCard = 12; // a red D2: none of the computers' yellow cards fits it
    m.drawPenalty = 4;
    hand(0, {40});
    stock({1});
    m.playedCount = 0;
    m.deck[60] = 99; // nothing past the stock may be read
    game.drawCards(1);
    EXPECT_EQ(handOf(0), (std::vector<int>{40, 1}));
    EXPECT_EQ(m.deckTop, -1);
    EXPECT_EQ(m.turn, 1);
    EXPECT_EQ(m.drawPenalty, 1);
    EXPECT_TRUE(table.messages().empty());
    EXPECT_EQ(random.reseeds, 1); // the stock ran out, and nothing was buried to rebuild it

    // Seat 1 draws from the empty stock: nothing, and the turn moves on without a rebuild.
    m.cpuTurn = 1;
    game.drawCards(1);
    EXPECT_EQ(m.handCount[1], 2);
    EXPECT_EQ(m.turn, 2);
    EXPECT_EQ(random.reseeds, 1);

    // Once a card has been buried, the next draw rebuilds the stock first, and once more
    // when it has taken that one card.
    m.playedCount = 1;
    random.scriptPick(45, 60); // the rebuilt stock: a green 0, which does not fit
    game.drawCards(1);
    EXPECT_EQ(m.handCount[2], 3);
    EXPECT_EQ(m.deckTop, -1);
    EXPECT_EQ(m.playedCount, 0);
    EXPECT_EQ(random.reseeds, 3);
}

TEST_F(DrawTest, WithNoGameOnOnlyTheAnnouncementAndTheCallMarkAreCleared) {
    m.gameOn = 0;
    hand(0, {40});
    stock({1, 2});
    table.setCaption({Element::drow}, "Ｄ２！");
    table.setCaption({Element::callMark, 0}, "Zorbin");
    game.drawCards(1);
    EXPECT_EQ(table.caption({Element::drow}), "");
    EXPECT_EQ(table.caption({Element::callMark, 0}), "");
    EXPECT_EQ(m.handCount[0], 1);
    EXPECT_EQ(m.deckTop, 1);
    EXPECT_EQ(m.turn, 0);
}

} // namespace
} // namespace zorbin::test
