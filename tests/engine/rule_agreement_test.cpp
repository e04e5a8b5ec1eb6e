// The playability rule is stated once, as mayLay; checkPlay and the computer players' choice
// both ask it. Every top card, every candidate and every kind of penalty: the rule as the
// decision table states it, by faces and colours, and the three askers agree.
#include "engine/rule_queries.h"
#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

// The decision table, read by the faces and colours the cards decode to.
bool tableAllows(int candidate, int top, int penalty) {
    const CardLook card = lookOf(candidate);
    const CardLook on = lookOf(top);
    if ((on.face == "D2" || on.face == "D4") && penalty != 1)
        return card.face == on.face;
    if (on.face == "W")
        return card.face == "D4" || card.face == on.face || card.colour == on.colour;
    return isWildFace(card.face) || card.face == on.face || card.colour == on.colour;
}

// 0 before the first deal, 1 nothing pending, then stacks of every kind of size.
constexpr int kPenalties[] = {0, 1, 2, 4, 6, 8, 26};

TEST_F(EngineTest, CheckPlayAndTheComputersChoiceAgreeWithTheRuleOnEveryCard) {
    int disagreements = 0;
    for (const int penalty : kPenalties) {
        for (int top = 0; top < kCardCount; ++top) {
            for (int candidate = 0; candidate < kCardCount; ++candidate) {
                position(top, 1);
                m.drawPenalty = penalty;
                hand(1, {candidate});
                const bool want = tableAllows(candidate, top, penalty);
                const bool rule = mayLay(candidate, top, penalty);
                const bool checked = game.checkPlay(0);
                const bool recorded = m.cannotPlay == 0;
                const bool chosen = firstPlayable(m, 1) == 0;
                if (rule != want || checked != want || recorded != want || chosen != want) {
                    ADD_FAILURE() << "top " << top << ", candidate " << candidate << ", penalty "
                                  << penalty << ": table " << want << ", mayLay " << rule
                                  << ", checkPlay " << checked << " (cannotPlay " << m.cannotPlay
                                  << "), firstPlayable " << chosen;
                    if (++disagreements == 10)
                        return;
                }
            }
        }
    }
}

TEST(MayLay, RefusesWhatIsNoCard) {
    EXPECT_FALSE(mayLay(kNoCard, 7, kNoPenalty));
    EXPECT_FALSE(mayLay(7, kNoCard, kNoPenalty));
    EXPECT_FALSE(mayLay(kCardCount, 7, kNoPenalty));
}

TEST(FirstPlayable, TakesTheFirstFitInSlotOrder) {
    Module1 m;
    m.topCard = 7; // red 7
    m.drawPenalty = kNoPenalty;
    giveHand(m, 2, {33, 20, 3, 13}); // yellow 3, blue 5, red 3, red W
    EXPECT_EQ(firstPlayable(m, 2), 2);
    giveHand(m, 2, {33, 20});
    EXPECT_EQ(firstPlayable(m, 2), -1);
    giveHand(m, 2, {});
    EXPECT_EQ(firstPlayable(m, 2), -1);
}

} // namespace
} // namespace zorbin::test
