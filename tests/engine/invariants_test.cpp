#include "engine/invariants.h"
#include "engine/rule_queries.h"
#include "tests/engine/engine_fixture.h"

#include <functional>
#include <random>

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
        // The watch sees the breach whether it looked at the sound record first or not.
        InvariantWatch watch;
        EXPECT_TRUE(watch.holds(m));
        EXPECT_FALSE(watch.holds(broken)) << c.want;
        EXPECT_FALSE(InvariantWatch().holds(broken)) << c.want;
    }
    Module1 over = m;
    over.gameOn = 0;
    over.turn = 9;
    EXPECT_EQ(invariantViolation(over), ""); // only a game in progress is held to them
    EXPECT_TRUE(InvariantWatch().holds(over));
}

// Records between the actions of whole seeded games, seat 0 laying its first playable card,
// else drawing, every question answered by its default button.
class InvariantWatchGames : public EngineTest {
protected:
    std::vector<Module1> records;

    void SetUp() override {
        random = ScriptedRandom(77);
        table.unscriptedColour = ColourChoice::Green;
        table.everyPause = [this] { records.push_back(m); };
        for (int g = 0; g < 12; ++g) {
            game.mnuStartClick();
            records.push_back(m);
            while (m.gameOn == 1) {
                const int slot = firstPlayable(m, 0);
                if (slot >= 0)
                    game.cardClick(Element::player1, slot);
                else
                    game.yamaClick();
                records.push_back(m);
            }
        }
    }
};

// Along the games the watch holds wherever the explaining checker finds nothing, and names as
// changed exactly the hand slots whose card differs from the record before, every slot at the
// first look at a game.
TEST_F(InvariantWatchGames, TheWatchFollowsWholeGames) {
    InvariantWatch watch;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Module1& now = records[i];
        ASSERT_EQ(invariantViolation(now), "") << "record " << i;
        ASSERT_TRUE(watch.holds(now)) << "record " << i;
        if (now.gameOn != 1)
            continue;
        const bool fresh = i == 0 || records[i - 1].gameOn != 1;
        for (int p = 0; p < kSeats; ++p) {
            std::uint32_t differ = 0;
            for (int s = 0; s < kHandSlots; ++s)
                differ |= (fresh || now.hands[p][s] != records[i - 1].hands[p][s] ? 1u : 0u) << s;
            ASSERT_EQ(watch.changedSlots(p), differ) << "record " << i << " seat " << p;
        }
    }
}

// A record broken at random after a sound one: the watch, which knows the sound one only by
// its earlier looks, gives the explaining checker's verdict. Some breaks keep the record
// sound (a card moved between hands or swapped with the stock), so both verdicts are met.
TEST_F(InvariantWatchGames, TheWatchAgreesWithTheCheckerOnBrokenRecords) {
    std::mt19937 pick(2026);
    const auto below = [&pick](int n) {
        return static_cast<int>(pick() % static_cast<unsigned>(n));
    };
    const auto anyId = [&] { return static_cast<CardId>(below(62) - 1); };
    const std::function<void(Module1&)> breaks[] = {
        [&](Module1& s) { s.hands[below(kSeats)][below(kHandSlots)] = anyId(); },
        [&](Module1& s) { s.handCount[below(kSeats)] += below(2) * 2 - 1; },
        [&](Module1& s) { s.deck[below(kStockSlots)] = anyId(); },
        [&](Module1& s) { s.deckTop += below(2) * 2 - 1; },
        [&](Module1& s) { s.playedCount += below(2) * 2 - 1; },
        [&](Module1& s) { s.turn = below(6) - 1; },
        [&](Module1& s) { s.direction = below(4) - 1; },
        [&](Module1& s) { s.drawPenalty = below(4) - 1; },
        [&](Module1& s) { s.effectPending = static_cast<std::int16_t>(below(3)); },
        [&](Module1& s) { // the last card of one hand to the end of another
            const int from = below(kSeats);
            const int to = below(kSeats);
            if (s.handCount[from] == 0 || s.handCount[to] == kRowSlots)
                return;
            const CardId card = s.hands[from][--s.handCount[from]];
            s.hands[from][s.handCount[from]] = kNoCard;
            s.hands[to][s.handCount[to]++] = card;
        },
        [&](Module1& s) { // a held card swapped with one of the stock
            const int seat = below(kSeats);
            if (s.handCount[seat] == 0 || s.deckTop < 0)
                return;
            std::swap(s.hands[seat][below(s.handCount[seat])], s.deck[below(s.deckTop + 1)]);
        },
    };
    InvariantWatch watch;
    int sound = 0;
    int broken = 0;
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        ASSERT_TRUE(watch.holds(records[i]));
        if (records[i + 1].gameOn != 1)
            continue;
        for (int k = 0; k < 6; ++k) {
            Module1 changed = records[i + 1];
            breaks[below(static_cast<int>(std::size(breaks)))](changed);
            if (below(3) == 0) // sometimes a second break on top
                breaks[below(static_cast<int>(std::size(breaks)))](changed);
            const std::string why = invariantViolation(changed);
            InvariantWatch probe = watch;
            ASSERT_EQ(probe.holds(changed), why.empty()) << "record " << i + 1 << ": " << why;
            ++(why.empty() ? sound : broken);
        }
    }
    EXPECT_GT(sound, 100);
    EXPECT_GT(broken, 100);
}

} // namespace
} // namespace zorbin::test
