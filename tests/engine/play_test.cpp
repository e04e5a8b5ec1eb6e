#include "engine/texts.h"
#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

TEST_F(EngineTest, ARefusedCardChangesNothingButRevealDraws) {
    position(7, 0);
    hand(0, {40, 22});
    stock({1, 2, 3});
    m.prevTopCard = 9;
    m.playedCount = 3;
    m.revealDraws = 1;
    table.setCaption({Element::drow}, "Ｄ２！");
    const Module1 before = m;
    game.playCard(0);
    EXPECT_EQ(table.messages(), std::vector<std::string>{"このカードは出せません"});
    EXPECT_EQ(m.revealDraws, 0);
    EXPECT_EQ(m.topCard, before.topCard);
    EXPECT_EQ(m.prevTopCard, before.prevTopCard);
    EXPECT_EQ(m.playedCount, before.playedCount);
    EXPECT_EQ(m.drawPenalty, before.drawPenalty);
    EXPECT_EQ(m.hands, before.hands);
    EXPECT_EQ(m.turn, 0);
    EXPECT_EQ(table.caption({Element::drow}), "Ｄ２！");
}

TEST_F(EngineTest, APlayedCardGoesOnTopAndThePlayPassesTheTurn) {
    position(7, 0);
    hand(0, {40, 22, 5});
    game.playCard(1);
    EXPECT_EQ(m.topCard, 22);
    EXPECT_EQ(m.prevTopCard, 7);
    EXPECT_EQ(m.playedCount, 1);
    EXPECT_EQ(handOf(0), (std::vector<int>{40, 5}));
    EXPECT_EQ(table.caption({Element::ba}), "7");
    EXPECT_EQ(table.back({Element::ba}), kBlue);
    EXPECT_EQ(m.turn, 1);
    EXPECT_EQ(m.effectPending, 0);
    EXPECT_EQ(m.challengeResult, 0);
}

TEST_F(EngineTest, DrawTwosStackTheirPenalty) {
    position(42, 1);
    m.cpuTurn = 1;
    for (int seat : {1, 2, 3})
        hand(seat, {seat == 2 ? 27 : (seat == 1 ? 12 : 57), 3});
    int want = 2;
    for (int seat : {1, 2, 3}) {
        ASSERT_EQ(m.turn, seat);
        table.setCaption({Element::drow}, "");
        game.playCard(0);
        EXPECT_EQ(m.drawPenalty, want);
        EXPECT_EQ(table.caption({Element::drow}), "Ｄ２！");
        want += 2;
    }
}

TEST_F(EngineTest, ADrawFourOpensAStackAndAsksOnlyWhenTheHumanIsNext) {
    // Seat 1 lays it while ascending: seat 2 is next, no question.
    position(7, 1);
    m.cpuTurn = 1;
    random.scriptPick(2, 4); // the computer's colour: yellow
    hand(1, {29, 3});
    game.playCard(0);
    EXPECT_EQ(m.drawPenalty, 4);
    EXPECT_EQ(m.topCard, 44);
    EXPECT_EQ(table.caption({Element::drow}), "Ｄ４！！");
    EXPECT_EQ(table.back({Element::ba}), kYellow);
    EXPECT_EQ(table.caption({Element::ba}), "D4");
    for (const auto& line : table.log)
        EXPECT_EQ(line.find("ask:"), std::string::npos) << line;

    // Seat 2 stacks another: eight, and no challenge even though the human is not next.
    hand(2, {14, 5});
    game.playCard(0);
    EXPECT_EQ(m.drawPenalty, 8);
    EXPECT_EQ(m.turn, 3);

    // Seat 3 stacks a third with the human next: still no question on a running stack.
    hand(3, {59, 5});
    game.playCard(0);
    EXPECT_EQ(m.drawPenalty, 12);
    for (const auto& line : table.log)
        EXPECT_EQ(line.find("ask:"), std::string::npos) << line;
}

TEST_F(EngineTest, TheHumansWildOpensTheColourDialog) {
    struct Case {
        int card;
        ColourChoice choice;
        int wantTop;
        Rgb back, text;
    };
    const Case cases[] = {{13, ColourChoice::Green, 58, kGreen, kBlack},
                          {29, ColourChoice::Red, 14, kRed, kWhite},
                          {43, ColourChoice::Closed, 43, kYellow, kBlack},
                          {28, ColourChoice::Blue, 28, kBlue, kWhite}};
    for (const Case& c : cases) {
        position(7, 0);
        hand(0, {c.card, 5});
        table.colours = {c.choice};
        game.playCard(0);
        EXPECT_EQ(m.topCard, c.wantTop) << c.card;
        EXPECT_EQ(table.back({Element::ba}), c.back) << c.card;
        EXPECT_EQ(table.text({Element::ba}), c.text) << c.card;
        EXPECT_EQ(m.turn, 1);
    }
}

TEST_F(EngineTest, TheLastCardEndsTheGameAndSettlesOnce) {
    position(7, 0);
    hand(0, {22});
    hand(1, {5, 11, 14});
    hand(2, {0});
    hand(3, {20, 21});
    table.setCaption({Element::callMark, 0}, text::kHidden); // up since seat 0 held one card
    table.log.clear();
    game.playCard(0);
    EXPECT_EQ(m.gameOn, 0);
    EXPECT_EQ(m.winner, 0);
    EXPECT_EQ(table.messages(), std::vector<std::string>{"フィニッシュ　プレーヤー  1"});
    EXPECT_EQ(table.caption({Element::Label5}), "プレーヤー　２");
    EXPECT_EQ(m.scores[0], 75 + 0 + 11);
    EXPECT_EQ(table.caption({Element::tensu, 1}), "-75");
    EXPECT_EQ(table.caption({Element::callMark, 0}), "");
    int settled = 0;
    for (const auto& line : table.log)
        settled += line == "tensu(0) = 86";
    EXPECT_EQ(settled, 1);
}

TEST_F(EngineTest, TheHumansLastWildChoosesItsColourBeforeTheFinish) {
    position(7, 0);
    hand(0, {13});
    hand(1, {5});
    table.colours = {ColourChoice::Blue};
    game.playCard(0);
    std::vector<std::string> dialogs;
    for (const auto& line : table.log)
        if (line.rfind("colour", 0) == 0 || line.rfind("message", 0) == 0)
            dialogs.push_back(line);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"colour dialog -> blue",
                                                 "message: フィニッシュ　プレーヤー  1"}));
    EXPECT_EQ(m.topCard, 28);
}

TEST_F(EngineTest, ClicksThatMustDoNothing) {
    position(7, 0);
    hand(0, {22, 5});
    hand(1, {3, 4});
    const auto still = [this] {
        return m.handCount[0] == 2 && m.handCount[1] == 2 && m.topCard == 7 && table.log.empty();
    };
    table.log.clear();
    for (Element row : {Element::player2, Element::player3, Element::player4})
        game.cardClick(row, 0);
    EXPECT_TRUE(still());
    game.cardClick(Element::player1, 2); // an empty slot
    game.cardClick(Element::player1, 25);
    game.cardClick(Element::player1, -1);
    EXPECT_TRUE(still());
    m.turn = 1;
    game.cardClick(Element::player1, 0);
    game.yamaClick();
    EXPECT_TRUE(still());
    m.turn = 0;
    m.gameOn = 0;
    game.cardClick(Element::player1, 0);
    game.yamaClick();
    EXPECT_TRUE(still());
    EXPECT_EQ(table.busyOnCalls, 0);
}

TEST_F(EngineTest, ARefusedClickStillRunsTheEmptyComputerLoop) {
    position(7, 0);
    hand(0, {40, 22});
    buryTheRest();
    game.cardClick(Element::player1, 0);
    EXPECT_EQ(table.busyOnCalls, 1);
    EXPECT_FALSE(table.busy);
    EXPECT_EQ(table.pauses, 0);
    EXPECT_EQ(m.cpuTurn, 0);
    EXPECT_EQ(m.turn, 0);
}

} // namespace
} // namespace zorbin::test
