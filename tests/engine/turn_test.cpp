#include "engine/texts.h"
#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

struct TurnCase {
    const char* name;
    int turn, direction, top, effect;
    int wantTurn, wantDirection;
    const char* wantArrow; // "" when the arrow must stay untouched
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class NextTurnTable : public EngineTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(NextTurnTable, MovesTheTurn) {
    const TurnCase c = GetParam();
    m.turn = c.turn;
    m.direction = c.direction;
    m.topCard = static_cast<CardId>(c.top);
    m.effectPending = static_cast<std::int16_t>(c.effect);
    table.setCaption({Element::muki}, "untouched");
    game.nextTurn();
    EXPECT_EQ(m.turn, c.wantTurn);
    EXPECT_EQ(m.direction, c.wantDirection);
    EXPECT_EQ(m.effectPending, 0);
    EXPECT_EQ(table.caption({Element::muki}), *c.wantArrow ? c.wantArrow : "untouched");
    EXPECT_EQ(table.caption({Element::Label5}),
              std::string(text::kTurnLabel[static_cast<std::size_t>(c.wantTurn)]));
}

INSTANTIATE_TEST_SUITE_P(Cases, NextTurnTable,
                         ::testing::Values(TurnCase{"NoEffectReverseOnTop", 1, 0, 25, 0, 2, 0, ""},
                                           TurnCase{"NoEffectSkipOnTopDescending", 1, 1, 41, 0, 0,
                                                    1, ""},
                                           TurnCase{"NumberWrapsUp", 3, 0, 5, 1, 0, 0, ""},
                                           TurnCase{"NumberWrapsDown", 0, 1, 5, 1, 3, 1, ""},
                                           TurnCase{"SkipFromSeat2", 2, 0, 11, 1, 0, 0, ""},
                                           TurnCase{"SkipFromSeat3", 3, 0, 26, 1, 1, 0, ""},
                                           TurnCase{"SkipDescending", 1, 1, 56, 1, 3, 1, ""},
                                           TurnCase{"ReverseToDescending", 2, 0, 40, 1, 1, 1, "↓"},
                                           TurnCase{"ReverseToAscending", 0, 1, 10, 1, 1, 0, "↑"},
                                           TurnCase{"RecodedDrawFour", 1, 0, 59, 1, 2, 0, ""},
                                           TurnCase{"DrawTwo", 1, 0, 57, 2, 2, 0,
                                                    ""}, // after a drawn card played at once
                                           TurnCase{"WildDescending", 2, 1, 28, 1, 1, 1, ""},
                                           TurnCase{"NotACard", 2, 0, -1, 1, 2, 0, ""}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TurnLabel, UsesAnIdeographicSpaceAndFullWidthDigits) {
    EXPECT_EQ(text::kTurnLabel[0], "プレーヤー\u3000\uFF11");
    EXPECT_EQ(text::kTurnLabel[3], "プレーヤー\u3000\uFF14");
    EXPECT_EQ(text::kFinish[1], "フィニッシュ\u3000プレーヤー  2");
}

} // namespace
} // namespace zorbin::test
