// The words a screen reader says: each kind of label's name from what it shows, and text made
// sayable.
#include "view/spoken_names.h"
#include "view/spoken_words.h"

#include <gtest/gtest.h>

namespace zorbin::view {
namespace {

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
                    NameCase{"pile", Spoken::Pile, 0, "Zorbin (山)", "Zorbin 山"},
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
