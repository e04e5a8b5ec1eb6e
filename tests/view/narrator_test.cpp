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
constexpr CardId kRed5 = card(0, 5);
constexpr CardId kBlue7 = card(1, 7);
constexpr CardId kGreen3 = card(3, 3);
constexpr CardId kBlueSkip = card(1, kKindSkip);
constexpr CardId kBlueDrawTwo = card(1, kKindDrawTwo);
constexpr CardId kWildAsLaid = card(2, kKindWild);
constexpr CardId kWildMadeGreen = card(3, kKindWild);
constexpr CardId kWildMadeRed = card(0, kKindWild);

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
                   "プレーヤー3 -8、プレーヤー4 -10。"},
        // A plain wild has no colour before it worth a challenge.
        SpeechCase{"aPlainWildNamesOnlyTheColourChosen",
                   {},
                   {{Kind::TurnTo, 3, kBlue5},
                    {Kind::Played, 3, kWildAsLaid},
                    {Kind::ColourChosen, 3, kWildMadeGreen},
                    {Kind::TurnTo, 0, kWildMadeGreen}},
                   false,
                   "プレーヤー4 ワイルド、色は 緑。あなたの番、場は 緑 ワイルド。"},
        SpeechCase{
            "aWildLaidFromADraw",
            {},
            {{Kind::TurnTo, 1, kBlue5},
             {Kind::Drew, 1, kNoCard, 1},
             {Kind::Played, 1, kWildAsLaid},
             {Kind::ColourChosen, 1, kWildMadeRed},
             {Kind::TurnTo, 2, kWildMadeRed},
             {Kind::Played, 2, kRed5},
             {Kind::TurnTo, 3, kRed5},
             {Kind::Drew, 3, kNoCard, 1},
             {Kind::TurnTo, 0, kRed5}},
            false,
            "プレーヤー2 1枚 引いて ワイルド、色は 赤。プレーヤー3 赤 5。プレーヤー4 1枚 引く。"
            "あなたの番、場は 赤 5。"},
        // With the stock empty a seat draws nothing and may still lay its last card.
        SpeechCase{"aCardLaidAfterNothingWasDrawn",
                   {},
                   {{Kind::TurnTo, 3, kBlue5},
                    {Kind::Drew, 3, kNoCard, 0},
                    {Kind::Played, 3, kBlue7},
                    {Kind::TurnTo, 0, kBlue7}},
                   false,
                   "プレーヤー4 引けない。プレーヤー4 青 7。あなたの番、場は 青 7。"},
        SpeechCase{"aStackBuiltByTwoSeats",
                   {},
                   {{Kind::TurnTo, 2, kRed7},
                    {Kind::Played, 2, kRedDrawTwo},
                    {Kind::StackGrew, 2, kRedDrawTwo, 2},
                    {Kind::TurnTo, 3, kRedDrawTwo, 2},
                    {Kind::Played, 3, kBlueDrawTwo},
                    {Kind::StackGrew, 3, kBlueDrawTwo, 4},
                    {Kind::TurnTo, 0, kBlueDrawTwo, 4}},
                   false,
                   "プレーヤー3 赤 ドロー2。プレーヤー4 青 ドロー2。"
                   "あなたの番、場は 青 ドロー2、ドロー 4枚 待ち。"},
        // A skip that passes the human by is no turn of the human's.
        SpeechCase{"nothingWhenYouAreSkipped",
                   {},
                   {{Kind::TurnTo, 3, kBlue5},
                    {Kind::Played, 3, kBlueSkip},
                    {Kind::Skipped, 0},
                    {Kind::TurnTo, 1, kBlueSkip},
                    {Kind::Played, 1, kBlue7},
                    {Kind::TurnTo, 2, kBlue7}},
                   false,
                   ""},
        SpeechCase{"yourMoveAtOnceAndAComputersDrawKept",
                   {},
                   {{Kind::Played, 0, kRed7},
                    {Kind::TurnTo, 1, kRed7},
                    {Kind::Drew, 1, kNoCard, 1},
                    {Kind::TurnTo, 2, kRed7}},
                   false,
                   "あなた 赤 7。"},
        SpeechCase{
            "yourReverseAtOnce",
            {},
            {{Kind::Played, 0, kBlueReverse}, {Kind::Reversed, 0}, {Kind::TurnTo, 3, kBlueReverse}},
            false,
            "あなた 青 リバース。"},
        SpeechCase{"yourSkipAndLastCardAtOnce",
                   {},
                   {{Kind::Played, 0, kBlueSkip},
                    {Kind::LastCard, 0},
                    {Kind::Skipped, 1},
                    {Kind::TurnTo, 2, kBlueSkip}},
                   false,
                   "あなた 青 スキップ、残り1枚。"},
        // The human's turn is told only while it is still to be used: a click handled before
        // the rest came has used it.
        SpeechCase{"yourMoveBeforeTheRestCame",
                   {},
                   {{Kind::TurnTo, 1, kBlue5},
                    {Kind::Played, 1, kBlue7},
                    {Kind::TurnTo, 0, kBlue7},
                    {Kind::Played, 0, kWildAsLaid}},
                   true,
                   "プレーヤー2 青 7。あなた ワイルド。"},
        SpeechCase{"yourDrawBeforeTheQuestion",
                   {{7, kBlue7}},
                   {{Kind::Drew, 0, kNoCard, 1}},
                   true,
                   "あなた 1枚 引く、青 7。"},
        SpeechCase{"yourDrawBeforeTheRestCameAndTheQuestion",
                   {{7, kBlue7}},
                   {{Kind::TurnTo, 1, kBlue5},
                    {Kind::Played, 1, kBlue5},
                    {Kind::TurnTo, 0, kBlue5},
                    {Kind::Drew, 0, kNoCard, 1}},
                   true,
                   "プレーヤー2 青 5。あなた 1枚 引く、青 7。"},
        // A draw that named its card is a clause of its own; the card laid is told again.
        SpeechCase{"yourDrawnCardLaidIsToldAgain",
                   {{7, kBlue7}},
                   {{Kind::Drew, 0, kNoCard, 1}, {Kind::Played, 0, kBlue7}},
                   true,
                   "あなた 1枚 引く、青 7。あなた 青 7。"},
        // Once the game is over everything is told, whoever was on turn.
        SpeechCase{"aWinAtRest",
                   {},
                   {{Kind::TurnTo, 2, kBlue5}, {Kind::Played, 2, kBlue7}, {Kind::Won, 2}},
                   false,
                   "プレーヤー3 青 7、上がり。"},
        // A box opened on the human's turn before the rest came: the turn is still to come.
        SpeechCase{
            "theAboutBoxOnYourTurn",
            {},
            {{Kind::TurnTo, 1, kBlue5}, {Kind::Played, 1, kBlue7}, {Kind::TurnTo, 0, kBlue7}},
            true,
            "プレーヤー2 青 7。あなたの番、場は 青 7。"},
        // A wild turned up first counts as the colour of its block.
        SpeechCase{"aNewGameOnAWild",
                   {},
                   {{Kind::Dealt, 0, kWildMadeGreen}, {Kind::TurnTo, 0, kWildMadeGreen}},
                   false,
                   "新しいゲーム、最初のカード 緑 ワイルド。あなたの番、場は 緑 ワイルド。"},
        SpeechCase{"aNewGameWaitsForTheRoundItBegins",
                   {},
                   {{Kind::Dealt, 0, kRed7}, {Kind::TurnTo, 1, kRed7}},
                   false,
                   ""},
        SpeechCase{"aNewGameOnYourTurn",
                   {},
                   {{Kind::Dealt, 0, kRed7}, {Kind::TurnTo, 0, kRed7}},
                   false,
                   "新しいゲーム、最初のカード 赤 7。あなたの番、場は 赤 7。"}),
    [](const testing::TestParamInfo<SpeechCase>& test) { return test.param.name; });

// What is said at each moment a player listens, one after another through a stretch of play.
enum class Moment { AtRest, BeforeDialog };

struct Heard {
    std::vector<Happening> happenings;
    Moment moment;
    const char* said;
};

struct ConversationCase {
    const char* name;
    std::vector<std::pair<int, CardId>> yourRow; // slots of player1 the window shows
    std::vector<Heard> moments;
};

void PrintTo(const ConversationCase& c, std::ostream* os) {
    *os << c.name;
}

class Conversation : public testing::TestWithParam<ConversationCase> {};

TEST_P(Conversation, SaysEachMomentsNewsOnce) {
    const ConversationCase& c = GetParam();
    Narrator narrator = dealt();
    for (const auto& [slot, shown] : c.yourRow)
        narrator.sees({Element::player1, slot}, shown);
    for (std::size_t i = 0; i < c.moments.size(); ++i) {
        const Heard& now = c.moments[i];
        for (const Happening& h : now.happenings)
            narrator.hear(h);
        EXPECT_EQ(now.moment == Moment::BeforeDialog ? narrator.takeAll() : narrator.takeAtRest(),
                  now.said)
            << "moment " << i;
    }
}

constexpr Happening kScores[] = {{Kind::Scored, 0, kNoCard, -12},
                                 {Kind::Scored, 1, kNoCard, -8},
                                 {Kind::Scored, 2, kNoCard, 30},
                                 {Kind::Scored, 3, kNoCard, -10}};
constexpr Happening kYourScores[] = {{Kind::Scored, 0, kNoCard, 45},
                                     {Kind::Scored, 1, kNoCard, -20},
                                     {Kind::Scored, 2, kNoCard, -15},
                                     {Kind::Scored, 3, kNoCard, -10}};

// The challenge question comes after a draw four of the seat before the human's.
const std::vector<Happening> kDrawFourOnYou = {{Kind::TurnTo, 3, kBlue5},
                                               {Kind::Played, 3, kDrawFourAsLaid},
                                               {Kind::StackGrew, 3, kDrawFourAsLaid, 4},
                                               {Kind::ColourChosen, 3, kDrawFourMadeRed}};

INSTANTIATE_TEST_SUITE_P(
    Play, Conversation,
    testing::Values(
        // The finish box tells the win; the scores follow it, though the winner was on turn.
        ConversationCase{"aComputerWins",
                         {},
                         {{{{Kind::TurnTo, 2, kBlue5}, {Kind::Played, 2, kBlue7}, {Kind::Won, 2}},
                           Moment::BeforeDialog,
                           "プレーヤー3 青 7、上がり。"},
                          {{std::begin(kScores), std::end(kScores)},
                           Moment::AtRest,
                           "プレーヤー3の勝ち。得点 あなた -12、プレーヤー2 -8、プレーヤー3 30、"
                           "プレーヤー4 -10。"}}},
        ConversationCase{"youWin",
                         {},
                         {{{{Kind::TurnTo, 0, kBlue5}}, Moment::AtRest, "あなたの番、場は 青 5。"},
                          {{{Kind::Played, 0, kBlue7}, {Kind::Won, 0}},
                           Moment::BeforeDialog,
                           "あなた 青 7、上がり。"},
                          {{std::begin(kYourScores), std::end(kYourScores)},
                           Moment::AtRest,
                           "あなたの勝ち。得点 あなた 45、プレーヤー2 -20、プレーヤー3 -15、"
                           "プレーヤー4 -10。"}}},
        // The question is asked of the card just drawn, not of the turn it used.
        ConversationCase{
            "yourDrawnCardAskedAboutThenLaid",
            {{7, kBlue7}},
            {{{{Kind::TurnTo, 0, kBlue5}}, Moment::AtRest, "あなたの番、場は 青 5。"},
             {{{Kind::Drew, 0, kNoCard, 1}}, Moment::BeforeDialog, "あなた 1枚 引く、青 7。"},
             {{{Kind::Played, 0, kBlue7}, {Kind::TurnTo, 1, kBlue7}},
              Moment::AtRest,
              "あなた 青 7。"}}},
        // The colour dialog comes between a wild of the human's and what follows it.
        ConversationCase{
            "yourLastCardAWild",
            {},
            {{{{Kind::Played, 0, kWildAsLaid}}, Moment::BeforeDialog, "あなた ワイルド。"},
             {{{Kind::ColourChosen, 0, kWildMadeGreen},
               {Kind::LastCard, 0},
               {Kind::TurnTo, 1, kWildMadeGreen}},
              Moment::AtRest,
              "あなた 色は 緑、残り1枚。"}}},
        // The colour a draw four covered is told with its laying, so not after the dialog.
        ConversationCase{
            "yourDrawFour",
            {},
            {{{{Kind::Played, 0, kDrawFourAsLaid}, {Kind::StackGrew, 0, kDrawFourAsLaid, 4}},
              Moment::BeforeDialog,
              "あなた ワイルド ドロー4。"},
             {{{Kind::ColourChosen, 0, kDrawFourMadeRed}, {Kind::TurnTo, 1, kDrawFourMadeRed, 4}},
              Moment::AtRest,
              "あなた 色は 赤。"}}},
        // The box tells how a challenge went; what follows from it is told at the next rest.
        ConversationCase{
            "aChallengeWon",
            {},
            {{kDrawFourOnYou, Moment::BeforeDialog,
              "プレーヤー4 ワイルド ドロー4、色は 赤、前の色は 青。"},
             {{{Kind::Challenged, 0}, {Kind::ChallengeWon, 3}}, Moment::BeforeDialog, ""},
             {{{Kind::Drew, 3, kNoCard, 4}, {Kind::TurnTo, 0, kDrawFourMadeRed}},
              Moment::AtRest,
              "プレーヤー4 4枚 引く。あなたの番、場は 赤 ワイルド ドロー4。"}}},
        // The draw four was the seat's last card but one: its call waits for the human's
        // turn, and the human's penalty, told after it, with it.
        ConversationCase{
            "aChallengeLostOnALastCardButOne",
            {{7, kRed7}, {8, kBlue5}, {9, kRed5}, {10, kBlue7}, {11, kGreen3}, {12, kBlueSkip}},
            {{kDrawFourOnYou, Moment::BeforeDialog,
              "プレーヤー4 ワイルド ドロー4、色は 赤、前の色は 青。"},
             {{{Kind::Challenged, 0}, {Kind::ChallengeLost, 0, kNoCard, 6}},
              Moment::BeforeDialog,
              ""},
             {{{Kind::LastCard, 3},
               {Kind::TurnTo, 0, kDrawFourMadeRed, 6},
               {Kind::Drew, 0, kNoCard, 6},
               {Kind::TurnTo, 1, kDrawFourMadeRed}},
              Moment::AtRest,
              ""},
             {{{Kind::Played, 1, kRed5},
               {Kind::TurnTo, 2, kRed5},
               {Kind::Played, 2, kRed7},
               {Kind::TurnTo, 3, kRed7},
               {Kind::Drew, 3, kNoCard, 1},
               {Kind::TurnTo, 0, kRed7}},
              Moment::AtRest,
              "プレーヤー4 残り1枚。あなた 6枚 引く、赤 7、青 5、赤 5、青 7、緑 3、青 スキップ。"
              "プレーヤー2 赤 5。プレーヤー3 赤 7。プレーヤー4 1枚 引く。あなたの番、場は 赤 "
              "7。"}}},
        // A draw four that was the seat's last card: the win comes after the challenge's box.
        ConversationCase{"aLastDrawFourChallenged",
                         {},
                         {{kDrawFourOnYou, Moment::BeforeDialog,
                           "プレーヤー4 ワイルド ドロー4、色は 赤、前の色は 青。"},
                          {{{Kind::Challenged, 0}, {Kind::ChallengeLost, 0, kNoCard, 6}},
                           Moment::BeforeDialog,
                           ""},
                          {{{Kind::Won, 3}}, Moment::BeforeDialog, "プレーヤー4 上がり。"},
                          {{std::begin(kScores), std::end(kScores)},
                           Moment::AtRest,
                           "プレーヤー4の勝ち。得点 あなた -12、プレーヤー2 -8、プレーヤー3 30、"
                           "プレーヤー4 -10。"}}},
        ConversationCase{
            "aNewGameToldWithTheRoundItBegins",
            {},
            {{{{Kind::Dealt, 0, kRed7}, {Kind::TurnTo, 1, kRed7}}, Moment::AtRest, ""},
             {{{Kind::Played, 1, kRed5}, {Kind::TurnTo, 2, kRed5}}, Moment::AtRest, ""},
             {{{Kind::Drew, 2, kNoCard, 1}, {Kind::TurnTo, 3, kRed5}}, Moment::AtRest, ""},
             {{{Kind::Played, 3, kBlue5}, {Kind::TurnTo, 0, kBlue5}},
              Moment::AtRest,
              "新しいゲーム、最初のカード 赤 7。プレーヤー2 赤 5。"
              "プレーヤー3 1枚 引く。プレーヤー4 青 5。あなたの番、場は 青 5。"}}}),
    [](const testing::TestParamInfo<ConversationCase>& test) { return test.param.name; });

// Only the human's own row names a drawn card; a computer's row shows backs.
TEST(Speech, OnlyYourRowNamesYourDrawnCard) {
    Narrator narrator = dealt();
    narrator.sees({Element::player1, 7}, kBlue7);
    narrator.sees({Element::player2, 7}, kNoCard);
    narrator.sees({Element::ba}, kRed7);
    narrator.hear({Kind::Drew, 0, kNoCard, 1});
    EXPECT_EQ(narrator.takeAll(), "あなた 1枚 引く、青 7。");
}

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

struct SummaryCase {
    const char* name;
    std::vector<Happening> heard;
    const char* summary;
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

class Summaries : public testing::TestWithParam<SummaryCase> {};

TEST_P(Summaries, TellWhatThePlayerNeedsToDecide) {
    const SummaryCase& c = GetParam();
    Narrator narrator = dealt();
    for (const Happening& h : c.heard)
        narrator.hear(h);
    EXPECT_EQ(narrator.summary(), c.summary);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Summaries,
    testing::Values(
        // The human's own move is no news to the human.
        SummaryCase{
            "aComputerOnTurnAfterYourMove",
            {{Kind::TurnTo, 0, kBlue5}, {Kind::Played, 0, kBlue7}, {Kind::TurnTo, 1, kBlue7}},
            "プレーヤー2の番。色は 青。プレーヤー2 7枚、プレーヤー3 7枚、プレーヤー4 7枚。"},
        SummaryCase{"theColourAWildWasGiven",
                    {{Kind::TurnTo, 1, kBlue5},
                     {Kind::Played, 1, kWildAsLaid},
                     {Kind::ColourChosen, 1, kWildMadeGreen},
                     {Kind::TurnTo, 2, kWildMadeGreen}},
                    "プレーヤー3の番。色は 緑。プレーヤー2 6枚、プレーヤー3 7枚、プレーヤー4 7枚。"
                    "この間に プレーヤー2 ワイルド、色は 緑。"},
        // A skip that passes the human by is no turn of the human's: the round goes on being
        // gathered.
        SummaryCase{"aSkipPastYou",
                    {{Kind::TurnTo, 2, kBlue5},
                     {Kind::Played, 2, kBlue7},
                     {Kind::TurnTo, 3, kBlue7},
                     {Kind::Played, 3, kBlueSkip},
                     {Kind::Skipped, 0},
                     {Kind::TurnTo, 1, kBlueSkip},
                     {Kind::Played, 1, kBlue5},
                     {Kind::TurnTo, 2, kBlue5},
                     {Kind::Drew, 2, kNoCard, 1},
                     {Kind::TurnTo, 3, kBlue5},
                     {Kind::Drew, 3, kNoCard, 2},
                     {Kind::TurnTo, 0, kBlue5}},
                    "あなたの番。色は 青。プレーヤー2 6枚、プレーヤー3 7枚、プレーヤー4 8枚。"
                    "この間に プレーヤー3 青 7。プレーヤー4 青 スキップ。プレーヤー2 青 5。"
                    "プレーヤー3 1枚 引く。プレーヤー4 2枚 引く。"},
        SummaryCase{
            "aChallengeWon",
            {{Kind::TurnTo, 3, kBlue5},
             {Kind::Played, 3, kDrawFourAsLaid},
             {Kind::StackGrew, 3, kDrawFourAsLaid, 4},
             {Kind::ColourChosen, 3, kDrawFourMadeRed},
             {Kind::Challenged, 0},
             {Kind::ChallengeWon, 3},
             {Kind::Drew, 3, kNoCard, 4},
             {Kind::TurnTo, 0, kDrawFourMadeRed}},
            "あなたの番。色は 赤。プレーヤー2 7枚、プレーヤー3 7枚、プレーヤー4 10枚。"
            "この間に プレーヤー4 ワイルド ドロー4、色は 赤、前の色は 青。プレーヤー4 4枚 引く。"},
        // A new game's news begins with its deal, whoever won the last.
        SummaryCase{"aNewGameAfterYourWin",
                    {{Kind::TurnTo, 0, kBlue5},
                     {Kind::Played, 0, kBlue7},
                     {Kind::Won, 0},
                     kScores[0],
                     kScores[1],
                     kScores[2],
                     kScores[3],
                     {Kind::Dealt, 0, kRed7},
                     {Kind::TurnTo, 0, kRed7}},
                    "あなたの番。色は 赤。プレーヤー2 7枚、プレーヤー3 7枚、プレーヤー4 7枚。"
                    "この間に 新しいゲーム、最初のカード 赤 7。"},
        // No one is on turn once the game is over; the scores are among the news.
        SummaryCase{
            "afterAWin",
            {{Kind::TurnTo, 2, kBlue5},
             {Kind::Played, 2, kBlue7},
             {Kind::Won, 2},
             kScores[0],
             kScores[1],
             kScores[2],
             kScores[3]},
            "プレーヤー2 7枚、プレーヤー3 6枚、プレーヤー4 7枚。この間に プレーヤー3 青 7、上がり。"
            "プレーヤー3の勝ち。得点 あなた -12、プレーヤー2 -8、プレーヤー3 30、プレーヤー4 "
            "-10。"}),
    [](const testing::TestParamInfo<SummaryCase>& test) { return test.param.name; });

} // namespace
} // namespace zorbin::view
