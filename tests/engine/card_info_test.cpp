#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

struct Decoded {
    int id;
    Rgb colour;
    const char* face;
};

void PrintTo(const Decoded& c, std::ostream* os) {
    *os << "card " << c.id;
}

class CardInfoTable : public EngineTest, public ::testing::WithParamInterface<Decoded> {};

TEST_P(CardInfoTable, DecodesColourBlockAndFace) {
    const Decoded want = GetParam();
    game.cardInfo(want.id);
    EXPECT_EQ(m.cardColour, want.colour);
    EXPECT_EQ(m.cardFace, want.face);
}

INSTANTIATE_TEST_SUITE_P(EveryBlockAndKind, CardInfoTable,
                         ::testing::Values(Decoded{0, kRed, "0"}, Decoded{9, kRed, "9"},
                                           Decoded{10, kRed, "R"}, Decoded{11, kRed, "S"},
                                           Decoded{12, kRed, "D2"}, Decoded{13, kRed, "W"},
                                           Decoded{14, kRed, "D4"}, Decoded{15, kBlue, "0"},
                                           Decoded{24, kBlue, "9"}, Decoded{27, kBlue, "D2"},
                                           Decoded{28, kBlue, "W"}, Decoded{29, kBlue, "D4"},
                                           Decoded{30, kYellow, "0"}, Decoded{41, kYellow, "S"},
                                           Decoded{44, kYellow, "D4"}, Decoded{45, kGreen, "0"},
                                           Decoded{54, kGreen, "9"}, Decoded{55, kGreen, "R"},
                                           Decoded{59, kGreen, "D4"}));

TEST_F(EngineTest, CardInfoOutsideTheDeckLeavesThePairAsItWas) {
    for (int bad : {-1, 60, 61, 1000, -32768}) {
        game.cardInfo(27);
        game.cardInfo(bad);
        EXPECT_EQ(m.cardColour, kBlue) << bad;
        EXPECT_EQ(m.cardFace, "D2") << bad;
    }
}

TEST_F(EngineTest, CardInfoCoversAllSixtyCardsWithFifteenKindsPerColour) {
    std::map<std::string, int> faces;
    for (int id = 0; id < 60; ++id) {
        game.cardInfo(id);
        EXPECT_EQ(m.cardColour, kBlockColours[id / 15]) << id;
        ++faces[std::string(m.cardFace)];
    }
    EXPECT_EQ(faces.size(), 15u);
    for (const auto& [face, count] : faces)
        EXPECT_EQ(count, 4) << face;
}

} // namespace
} // namespace zorbin::test
