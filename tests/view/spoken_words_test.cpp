// The words a screen reader says: each kind of move in, the sentence out; and each kind of
// label's name from what it shows.
#include "view/spoken_names.h"
#include "view/spoken_words.h"

#include <gtest/gtest.h>

namespace zorbin::view {
namespace {

using Kind = Happening::Kind;

struct SentenceCase {
    const char* name;
    Happening happening;
    const char* said;
};

// Named in test names by their own names, not by their bytes, which hold addresses.
void PrintTo(const SentenceCase& c, std::ostream* os) {
    *os << c.name;
}

class Sentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(Sentence, SaysWhatHappened) {
    EXPECT_EQ(words::sentence(GetParam().happening), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Sentence,
    testing::Values(
        SentenceCase{"deal", {Kind::Dealt, 0, 20}, "新しいゲーム。最初のカードは 青 5。"},
        SentenceCase{"number", {Kind::Played, 1, 7}, "プレーヤー2、赤 7。"},
        SentenceCase{"skip", {Kind::Played, 2, 56}, "プレーヤー3、緑 スキップ。"},
        SentenceCase{"wildAsLaidHasNoColour", {Kind::Played, 3, 13}, "プレーヤー4、ワイルド。"},
        SentenceCase{"drawFourAsLaid", {Kind::Played, 0, 44}, "プレーヤー1、ワイルド ドロー4。"},
        SentenceCase{"colourOfAWild", {Kind::ColourChosen, 3, 43}, "色は 黄。"},
        SentenceCase{"stack", {Kind::StackGrew, 1, 12, 6}, "ドロー 合わせて 6枚。"},
        SentenceCase{"draw", {Kind::Drew, 2, kNoCard, 1}, "プレーヤー3、1枚 引く。"},
        SentenceCase{
            "nothingToDraw", {Kind::Drew, 2, kNoCard, 0}, "プレーヤー3、引けるカードなし。"},
        SentenceCase{"oneCardLeft", {Kind::LastCard, 1}, "プレーヤー2、残り1枚。"},
        SentenceCase{"skipped", {Kind::Skipped, 3}, "プレーヤー4は とばされる。"},
        SentenceCase{"reversed", {Kind::Reversed, 0}, "順番が逆回り。"},
        SentenceCase{"computersTurn", {Kind::TurnTo, 2, 7, 0}, "プレーヤー3の番。"},
        SentenceCase{
            "yourTurnTopRecoded", {Kind::TurnTo, 0, 28, 0}, "あなたの番。場は 青 ワイルド。"},
        SentenceCase{"yourTurnWithAStack",
                     {Kind::TurnTo, 0, 12, 4},
                     "あなたの番。場は 赤 ドロー2。ドロー 4枚 待ち。"},
        SentenceCase{"challenge", {Kind::Challenged, 0}, "プレーヤー1、チャレンジ。"},
        SentenceCase{"challengeWon", {Kind::ChallengeWon, 3}, "チャレンジ成功。"},
        SentenceCase{"challengeLost", {Kind::ChallengeLost, 0, kNoCard, 6}, "チャレンジ失敗。"},
        SentenceCase{"won", {Kind::Won, 2}, "プレーヤー3の勝ち。"},
        SentenceCase{"score", {Kind::Scored, 1, kNoCard, -61}, "プレーヤー2 -61点。"}),
    [](const testing::TestParamInfo<SentenceCase>& test) { return test.param.name; });

struct NameCase {
    const char* name;
    Spoken kind;
    int seat;
    const char* caption;
    const char* said;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelName : public testing::TestWithParam<NameCase> {};

TEST_P(LabelName, SaysWhatTheLabelShows) {
    const NameCase& c = GetParam();
    EXPECT_EQ(spokenName(c.kind, c.seat, c.caption), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, LabelName,
    testing::Values(NameCase{"score", Spoken::Score, 1, "-12", "プレーヤー2の得点 -12"},
                    NameCase{"noScoreYet", Spoken::Score, 3, "", "プレーヤー4の得点 なし"},
                    NameCase{"call", Spoken::CallMark, 0, "Zorbin", "プレーヤー1 残り1枚"},
                    NameCase{"noCall", Spoken::CallMark, 2, "", "プレーヤー3 コールなし"},
                    NameCase{"turn", Spoken::Turn, 0, "プレーヤー　２", "手番 プレーヤー 2"},
                    NameCase{"up", Spoken::Direction, 0, "↑", "順番の向き 上へ"},
                    NameCase{"down", Spoken::Direction, 0, "↓", "順番の向き 下へ"},
                    NameCase{"noDirection", Spoken::Direction, 0, "", "順番の向き なし"},
                    NameCase{"drawTwo", Spoken::Draw, 0, "Ｄ２！", "ドロー D2!"},
                    NameCase{"noDraw", Spoken::Draw, 0, "", "ドロー なし"},
                    NameCase{"pile", Spoken::Pile, 0, "Zorbin (山)", "山（クリックで引く）"},
                    NameCase{"seat", Spoken::SeatCaption, 1, "プレーヤー２", "プレーヤー2"}),
    [](const testing::TestParamInfo<NameCase>& test) { return test.param.name; });

TEST(CardLabelName, NamesTheCardTheRulesTold) {
    EXPECT_EQ(cardLabelName(Spoken::Card, CardId{7}), "赤 7");
    EXPECT_EQ(cardLabelName(Spoken::Card, CardId{13}), "ワイルド"); // no colour in a hand
    EXPECT_EQ(cardLabelName(Spoken::Card, kNoCard), "裏向きのカード");
    EXPECT_EQ(cardLabelName(Spoken::Card, std::nullopt), "カードなし");
    EXPECT_EQ(cardLabelName(Spoken::Discard, CardId{25}), "場 青 リバース");
    EXPECT_EQ(cardLabelName(Spoken::Discard, CardId{43}), "場 黄 ワイルド"); // re-coded on top
    EXPECT_EQ(cardLabelName(Spoken::Discard, std::nullopt), "場 カードなし");
}

} // namespace
} // namespace zorbin::view
