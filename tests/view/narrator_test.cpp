// What the player hears: what happened in, the sentence out, at the moments a player listens.
#include "view/narrator.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace zorbin::view {
namespace {

using Kind = Happening::Kind;

// Cards by block (赤 青 黄 緑) and kind.
constexpr CardId card(int block, int kind) {
    return static_cast<CardId>(block * kKindsPerColour + kind);
}
constexpr CardId kRed7 = card(0, 7);
constexpr CardId kBlue5 = card(1, 5);
constexpr CardId kBlueReverse = card(1, kKindReverse);
constexpr CardId kRedDrawTwo = card(0, kKindDrawTwo);
constexpr CardId kDrawFourAsLaid = card(2, kKindDrawFour);
constexpr CardId kDrawFourMadeRed = card(0, kKindDrawFour);

// A narrator a game into: dealt on a blue five, the deal's own sentence already said.
Narrator dealt() {
    Narrator narrator;
    narrator.hear({Kind::Dealt, 0, kBlue5});
    narrator.takeAll();
    return narrator;
}

struct SpeechCase {
    const char* name;
    std::vector<std::pair<int, CardId>> yourRow; // slots of player1 the window shows
    std::vector<Happening> heard;
    bool dialogOpens; // takeAll() before a dialog, else takeAtRest()
    const char* said;
};

void PrintTo(const SpeechCase& c, std::ostream* os) {
    *os << c.name;
}

class Speech : public testing::TestWithParam<SpeechCase> {};

TEST_P(Speech, IsOneShortSentenceWhenThePlayerListens) {
    const SpeechCase& c = GetParam();
    Narrator narrator = dealt();
    for (const auto& [slot, shown] : c.yourRow)
        narrator.sees({Element::player1, slot}, shown);
    for (const Happening& h : c.heard)
        narrator.hear(h);
    EXPECT_EQ(c.dialogOpens ? narrator.takeAll() : narrator.takeAtRest(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    WhatHappened, Speech,
    testing::Values(
        SpeechCase{"theComputersRoundAtYourTurn",
                   {},
                   {{Kind::Played, 1, kRed7},
                    {Kind::TurnTo, 2, kRed7},
                    {Kind::Drew, 2, kNoCard, 2},
                    {Kind::TurnTo, 3, kRed7},
                    {Kind::Played, 3, kBlue5 - 5 + 7},
                    {Kind::LastCard, 3},
                    {Kind::TurnTo, 0, kBlue5 - 5 + 7}},
                   false,
                   "プレーヤー2 赤 7。プレーヤー3 2枚 引く。プレーヤー4 青 7、残り1枚。"
                   "あなたの番、場は 青 7。"},
        SpeechCase{"nothingWhileTheComputersStillMove",
                   {},
                   {{Kind::Played, 1, kRed7}, {Kind::TurnTo, 2, kRed7}},
                   false,
                   ""},
        SpeechCase{"yourOwnMoveAtOnce",
                   {},
                   {{Kind::Played, 0, kRed7}, {Kind::TurnTo, 1, kRed7}},
                   false,
                   "あなた 赤 7。"},
        SpeechCase{"yourDrawnCardNamed",
                   {{7, kBlueReverse}},
                   {{Kind::Drew, 0, kNoCard, 1}, {Kind::TurnTo, 1, kBlue5}},
                   false,
                   "あなた 1枚 引く、青 リバース。"},
        SpeechCase{
            "aComputerDrawsAndLays",
            {},
            {{Kind::Drew, 2, kNoCard, 1}, {Kind::Played, 2, kRed7}, {Kind::TurnTo, 0, kRed7}},
            false,
            "プレーヤー3 1枚 引いて 赤 7。あなたの番、場は 赤 7。"},
        SpeechCase{"nothingLeftToDraw",
                   {},
                   {{Kind::Drew, 1, kNoCard, 0}, {Kind::TurnTo, 0, kBlue5}},
                   false,
                   "プレーヤー2 引けない。あなたの番、場は 青 5。"},
        SpeechCase{"aPendingDrawAtYourTurn",
                   {},
                   {{Kind::Played, 3, kRedDrawTwo},
                    {Kind::StackGrew, 3, kRedDrawTwo, 2},
                    {Kind::TurnTo, 0, kRedDrawTwo, 2}},
                   false,
                   "プレーヤー4 赤 ドロー2。あなたの番、場は 赤 ドロー2、ドロー 2枚 待ち。"},
        // Before the challenge question: who laid it and the colour it may have been laid on.
        SpeechCase{"aDrawFourBeforeTheQuestion",
                   {},
                   {{Kind::TurnTo, 3, kBlue5},
                    {Kind::Played, 3, kDrawFourAsLaid},
                    {Kind::StackGrew, 3, kDrawFourAsLaid, 4},
                    {Kind::ColourChosen, 3, kDrawFourMadeRed}},
                   true,
                   "プレーヤー4 ワイルド ドロー4、色は 赤、前の色は 青。"},
        // A failed challenge: the human, on turn a moment, draws and loses the turn.
        SpeechCase{"aLostChallengeNeverSaysItIsYourTurn",
                   {{7, kRed7}, {8, kBlue5}},
                   {{Kind::TurnTo, 0, kDrawFourMadeRed, 6},
                    {Kind::Drew, 0, kNoCard, 2},
                    {Kind::TurnTo, 1, kDrawFourMadeRed}},
                   false,
                   "あなた 2枚 引く、赤 7、青 5。"},
        SpeechCase{"aWinBeforeTheFinishBox",
                   {},
                   {{Kind::Played, 2, kRed7}, {Kind::Won, 2}},
                   true,
                   "プレーヤー3 赤 7、上がり。"},
        SpeechCase{"theScoresAfterTheFinish",
                   {},
                   {{Kind::Won, 1},
                    {Kind::Scored, 0, kNoCard, -12},
                    {Kind::Scored, 1, kNoCard, 30},
                    {Kind::Scored, 2, kNoCard, -8},
                    {Kind::Scored, 3, kNoCard, -10}},
                   false,
                   "プレーヤー2 上がり。プレーヤー2の勝ち。得点 あなた -12、プレーヤー2 30、"
                   "プレーヤー3 -8、プレーヤー4 -10。"}),
    [](const testing::TestParamInfo<SpeechCase>& test) { return test.param.name; });

// A move of the human's that opens a dialog: the turn it used is not told as still to come.
TEST(Speech, AWildOfYoursBeforeTheColourDialog) {
    Narrator narrator = dealt();
    narrator.hear({Kind::TurnTo, 0, kBlue5});
    EXPECT_EQ(narrator.takeAtRest(), "あなたの番、場は 青 5。");
    narrator.hear({Kind::Played, 0, card(0, kKindWild)});
    EXPECT_EQ(narrator.takeAll(), "あなた ワイルド。");
}

TEST(Speech, YourMoveIsSaidAndTheComputersAreKeptForYourTurn) {
    Narrator narrator = dealt();
    narrator.hear({Kind::Played, 0, kRed7});
    narrator.hear({Kind::TurnTo, 1, kRed7});
    narrator.hear({Kind::Played, 1, kRedDrawTwo});
    EXPECT_EQ(narrator.takeAtRest(), "あなた 赤 7。");
    narrator.hear({Kind::TurnTo, 2, kRedDrawTwo, 2});
    EXPECT_EQ(narrator.takeAtRest(), "");
    narrator.hear({Kind::Drew, 2, kNoCard, 2});
    narrator.hear({Kind::TurnTo, 0, kRedDrawTwo});
    EXPECT_EQ(narrator.takeAtRest(),
              "プレーヤー2 赤 ドロー2。プレーヤー3 2枚 引く。あなたの番、場は 赤 ドロー2。");
    EXPECT_EQ(narrator.takeAtRest(), ""); // said once
}

TEST(Summary, TellsWhatThePlayerNeedsToDecide) {
    Narrator narrator;
    EXPECT_EQ(narrator.summary(), ""); // before the first deal
    narrator.hear({Kind::Dealt, 0, kBlue5});
    narrator.hear({Kind::TurnTo, 0, kBlue5});
    EXPECT_EQ(narrator.summary(),
              "あなたの番。色は 青。プレーヤー2 7枚、プレーヤー3 7枚、プレーヤー4 7枚。"
              "この間に 新しいゲーム、最初のカード 青 5。");

    narrator.hear({Kind::Played, 0, kBlue5 + 2});
    narrator.hear({Kind::TurnTo, 1, kBlue5 + 2});
    narrator.hear({Kind::Played, 1, kRedDrawTwo});
    narrator.takeAll(); // what is spoken does not leave the summary
    narrator.hear({Kind::TurnTo, 2, kRedDrawTwo});
    narrator.hear({Kind::Drew, 2, kNoCard, 3});
    narrator.hear({Kind::TurnTo, 3, kRedDrawTwo});
    narrator.hear({Kind::Played, 3, kRedDrawTwo});
    narrator.hear({Kind::StackGrew, 3, kRedDrawTwo, 2});
    narrator.hear({Kind::TurnTo, 0, kRedDrawTwo, 2});
    EXPECT_EQ(narrator.summary(),
              "あなたの番。色は 赤、ドロー 2枚 待ち。プレーヤー2 6枚、プレーヤー3 10枚、"
              "プレーヤー4 6枚。この間に プレーヤー2 赤 ドロー2。プレーヤー3 3枚 引く。"
              "プレーヤー4 赤 ドロー2。");
}

} // namespace
} // namespace zorbin::view
