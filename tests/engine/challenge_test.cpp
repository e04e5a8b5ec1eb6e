#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

// Seat 3 lays a draw four on a red 7 while the computer players' loop runs; the human is next.
class ChallengeTest : public EngineTest {
protected:
    void seat3LaysDrawFour(const std::vector<int>& restOfHand, Answer answer) {
        position(7, 3);
        m.cpuTurn = 1;
        std::vector<int> cards = {29};
        cards.insert(cards.end(), restOfHand.begin(), restOfHand.end());
        hand(3, cards);
        hand(0, {30, 31});
        hand(1, {32});
        hand(2, {33});
        stock({40, 41, 42, 43, 44, 45, 46, 47, 48, 49});
        random.scriptPick(3, 4); // the computer names green
        table.answers = {answer};
        game.playCard(0);
    }
    std::vector<std::string> asked() const {
        std::vector<std::string> out;
        for (const auto& line : table.log)
            if (line.rfind("ask:", 0) == 0 || line.rfind("message:", 0) == 0)
                out.push_back(line);
        return out;
    }
};

TEST_F(ChallengeTest, AnsweringNoLeavesTheStackForTheHuman) {
    seat3LaysDrawFour({3}, Answer::No);
    EXPECT_EQ(asked(), std::vector<std::string>{"ask: チャレンジしますか？ [default No] -> No"});
    EXPECT_EQ(m.drawPenalty, 4);
    EXPECT_EQ(m.turn, 0);
    EXPECT_EQ(m.handCount[3], 1);
    EXPECT_EQ(m.handCount[0], 2);
}

TEST_F(ChallengeTest, SucceedsWhenTheLayerStillHoldsThePreviousColour) {
    seat3LaysDrawFour({20, 13}, Answer::Yes); // the red W counts as red
    EXPECT_EQ(asked().back(), "message: 成功！！");
    EXPECT_EQ(m.handCount[3], 2 + 4);
    for (int s = 2; s < 6; ++s) {
        EXPECT_EQ(table.caption({Element::player4, s}), "Zorbin") << s;
        EXPECT_EQ(table.back({Element::player4, s}), kGrey) << s;
    }
    EXPECT_EQ(m.turn, 0);
    EXPECT_EQ(m.drawPenalty, 1);
    EXPECT_EQ(m.challengeResult, 0);
    EXPECT_EQ(m.handCount[0], 2);
}

TEST_F(ChallengeTest, FailsWhenOnlyFacesMatchAndThePenaltyIsDrawnFaceUp) {
    seat3LaysDrawFour({22, 37, 52}, Answer::Yes); // blue, yellow and green 7s
    EXPECT_EQ(asked().back(), "message: 失敗！！");
    EXPECT_EQ(m.handCount[0], 2 + 6);
    for (int s = 2; s < 8; ++s) {
        EXPECT_NE(table.caption({Element::player1, s}), "Zorbin") << s;
        EXPECT_TRUE(table.visible({Element::player1, s})) << s;
    }
    EXPECT_EQ(m.turn, 1); // the challenger lost the turn
    EXPECT_EQ(m.drawPenalty, 1);
    EXPECT_EQ(m.challengeResult, 0);
    EXPECT_EQ(m.revealDraws, 0);
}

TEST_F(ChallengeTest, TheColourToFindIsTheColourChosenForAWildBelow) {
    position(58, 3); // a yellow W re-coded to green
    m.cpuTurn = 1;
    m.prevTopCard = 0;
    hand(3, {29, 50});
    random.scriptPick(0, 4);
    table.answers = {Answer::Yes};
    stock({1, 2, 3, 4, 5});
    game.playCard(0);
    EXPECT_EQ(asked().back(), "message: 成功！！");
}

TEST_F(ChallengeTest, ALastDrawFourCanOnlyFailAndTheChallengerDrawsNothing) {
    seat3LaysDrawFour({}, Answer::Yes);
    EXPECT_EQ(asked(), (std::vector<std::string>{"ask: チャレンジしますか？ [default No] -> Yes",
                                                 "message: 失敗！！",
                                                 "message: フィニッシュ　プレーヤー  4"}));
    EXPECT_EQ(m.gameOn, 0);
    EXPECT_EQ(m.handCount[0], 2);
    EXPECT_EQ(m.winner, 3);
}

TEST_F(EngineTest, NoQuestionWhenTheHumanIsNotNext) {
    struct Case {
        int seat, direction;
    };
    for (const Case c : {Case{1, 0}, Case{3, 1}, Case{0, 0}, Case{0, 1}, Case{2, 0}}) {
        m.turn = c.seat;
        m.direction = c.direction;
        m.challengeResult = 0;
        table.answers = {Answer::Yes};
        game.challenge();
        EXPECT_EQ(m.challengeResult, 0) << c.seat;
        EXPECT_EQ(table.answers.size(), 1u) << c.seat;
    }
    m.turn = 1;
    m.direction = 1;
    hand(1, {5});
    m.prevTopCard = 3;
    game.challenge();
    EXPECT_EQ(m.challengeResult, 2);
}

} // namespace
} // namespace zorbin::test
