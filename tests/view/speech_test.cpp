// The speech glue between the rules and a front end: what goes out, through which call, when.
#include "view/speech.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zorbin::view {
namespace {

using Kind = Happening::Kind;
using Calls = std::vector<std::string>;

constexpr CardId kBlue5 = 1 * kKindsPerColour + 5;
constexpr CardId kBlue7 = 1 * kKindsPerColour + 7;
constexpr CardId kRedDrawFour = 0 * kKindsPerColour + kKindDrawFour;

// A front end that writes down each call the speech makes of it.
class RecordingFrontEnd final : public SpeechFrontEnd {
public:
    void say(const std::string& sentence) override { calls.push_back("say " + sentence); }
    void describeDiscard(const std::string& text) override { calls.push_back("describe " + text); }
    void restSoon() override { calls.push_back("rest soon"); }

    // The calls since the last look.
    Calls taken() { return std::exchange(calls, {}); }

private:
    Calls calls;
};

class SpeechTest : public testing::Test {
protected:
    RecordingFrontEnd frontEnd;
    Speech speech{frontEnd};
};

// The description follows each happening that changes it, at once; the sentence waits for one
// call at rest, asked for once however much comes before it.
TEST_F(SpeechTest, WhatHappensIsDescribedAtOnceAndSaidAtRest) {
    speech.happened({Kind::Dealt, 0, kBlue5});
    speech.happened({Kind::TurnTo, 0, kBlue5});
    EXPECT_EQ(frontEnd.taken(),
              (Calls{"describe あなたの番。色は 青。プレーヤー2 7枚、プレーヤー3 7枚、プレーヤー4 "
                     "7枚。この間に 新しいゲーム、最初のカード 青 5。",
                     "rest soon"}));
    speech.atRest();
    EXPECT_EQ(frontEnd.taken(),
              (Calls{"say 新しいゲーム、最初のカード 青 5。あなたの番、場は 青 5。"}));

    speech.happened({Kind::Played, 0, kBlue7});
    speech.happened({Kind::TurnTo, 1, kBlue7});
    EXPECT_EQ(frontEnd.taken(),
              (Calls{"describe あなたの番。色は 青。プレーヤー2 7枚、プレーヤー3 7枚、プレーヤー4 "
                     "7枚。この間に 新しいゲーム、最初のカード 青 5。あなた 青 7。",
                     "rest soon",
                     "describe プレーヤー2の番。色は 青。プレーヤー2 7枚、プレーヤー3 7枚、"
                     "プレーヤー4 7枚。"}));
    // A skip tells the description nothing new.
    speech.happened({Kind::Skipped, 2});
    EXPECT_EQ(frontEnd.taken(), Calls{});
    speech.atRest();
    EXPECT_EQ(frontEnd.taken(), Calls{"say あなた 青 7。"});
}

// While the computers move, a rest with nothing due says nothing at all, and so does a second.
TEST_F(SpeechTest, NothingIsSaidWhenNothingIsDue) {
    speech.happened({Kind::Dealt, 0, kBlue5});
    speech.happened({Kind::TurnTo, 1, kBlue5});
    speech.happened({Kind::Played, 1, kBlue7});
    frontEnd.taken();
    speech.atRest();
    speech.atRest();
    EXPECT_EQ(frontEnd.taken(), Calls{});
    speech.beforeDialog();
    speech.beforeDialog();
    EXPECT_EQ(frontEnd.taken(), Calls{"say 新しいゲーム、最初のカード 青 5。プレーヤー2 青 7。"});
}

// Before a dialog everything gathered is said, the computers' moves too, and the human's drawn
// card by the row's label that shows it.
TEST_F(SpeechTest, ADialogHasEverythingSaidBeforeIt) {
    speech.happened({Kind::Dealt, 0, kBlue5});
    speech.happened({Kind::TurnTo, 3, kBlue5});
    speech.happened({Kind::Played, 3, kRedDrawFour});
    frontEnd.taken();
    speech.beforeDialog();
    EXPECT_EQ(frontEnd.taken(),
              Calls{"say 新しいゲーム、最初のカード 青 5。プレーヤー4 ワイルド ドロー4。"});

    speech.shows({Element::player1, 7}, kBlue7);
    speech.happened({Kind::Drew, 0, kNoCard, 1});
    frontEnd.taken();
    speech.beforeDialog();
    EXPECT_EQ(frontEnd.taken(), Calls{"say あなた 1枚 引く、青 7。"});
}

} // namespace
} // namespace zorbin::view
