#include "engine/invariants.h"
#include "tests/engine/engine_fixture.h"

#include <functional>

namespace zorbin::test {
namespace {

// A consistent game in progress: 29 cards in hands, 30 in the stock, the top card.
class InvariantsTest : public EngineTest {
protected:
    void SetUp() override {
        position(59, 0);
        hand(0, {0, 1, 2, 3, 4, 5, 6, 7});
        hand(1, {8, 9, 10, 11, 12, 13, 14});
        hand(2, {15, 16, 17, 18, 19, 20, 21});
        hand(3, {22, 23, 24, 25, 26, 27, 28});
        std::vector<int> rest;
        for (int id = 29; id < 59; ++id)
            rest.push_back(id);
        stock(rest);
        m.playedCount = 0;
    }
};

TEST_F(InvariantsTest, AConsistentRecordPasses) {
    EXPECT_EQ(invariantViolation(m), "");
}

TEST_F(InvariantsTest, EachBreachIsNamed) {
    struct Case {
        const char* want;
        std::function<void(Module1&)> breakIt;
    };
    const Case cases[] = {
        {"cards accounted for", [](Module1& s) { s.playedCount = 1; }},
        {"repeated id", [](Module1& s) { s.hands[1][0] = 3; }},
        {"repeated id", [](Module1& s) { s.deck[0] = 28; }},
        {"bad or repeated id 60", [](Module1& s) { s.hands[2][6] = 60; }},
        {"should be empty", [](Module1& s) { s.hands[3][20] = 40; }},
        {"holds 26 cards", [](Module1& s) { s.handCount[0] = 26; }},
        {"deckTop out of range", [](Module1& s) { s.deckTop = 60; }},
        {"turn out of range", [](Module1& s) { s.turn = 4; }},
        {"direction out of range", [](Module1& s) { s.direction = 2; }},
        {"drawPenalty below 1", [](Module1& s) { s.drawPenalty = 0; }},
        {"effectPending left at 1", [](Module1& s) { s.effectPending = 1; }},
    };
    for (const Case& c : cases) {
        Module1 broken = m;
        c.breakIt(broken);
        EXPECT_NE(invariantViolation(broken).find(c.want), std::string::npos)
            << c.want << " / got: " << invariantViolation(broken);
    }
    Module1 over = m;
    over.gameOn = 0;
    over.turn = 9;
    EXPECT_EQ(invariantViolation(over), ""); // only a game in progress is held to them
}

} // namespace
} // namespace zorbin::test
