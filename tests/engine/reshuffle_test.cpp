#include "tests/engine/engine_fixture.h"

#include <numeric>
#include <set>

namespace zorbin::test {
namespace {

TEST_F(EngineTest, ReshuffleNeverDealsAnIdHeldByAHandNorOneIdTwice) {
    // 59 - 20 = 39 cards in the hands, so 21 ids are free for 20 positions.
    std::vector<int> held(39);
    std::iota(held.begin(), held.end(), 0);
    hand(0, {held.begin(), held.begin() + 20});
    hand(1, {held.begin() + 20, held.begin() + 39});
    hand(2, {});
    hand(3, {});
    for (int round = 0; round < 50; ++round) {
        m.deckTop = -1;
        m.playedCount = 20;
        game.reshuffle();
        std::set<int> stockIds(m.deck.begin(), m.deck.begin() + 20);
        EXPECT_EQ(stockIds.size(), 20u);
        for (int id : stockIds)
            EXPECT_GE(id, 39);
        EXPECT_EQ(m.deckTop, 19);
        EXPECT_EQ(m.playedCount, 0);
    }
    EXPECT_FALSE(table.busy);
    EXPECT_EQ(random.reseeds, 50);
}

TEST_F(EngineTest, ReshuffleOfOneBuriedCardUsesOneOfTheTwoFreeIds) {
    std::vector<int> held;
    for (int id = 0; id < 58; ++id)
        if (id != 17 && id != 44)
            held.push_back(id);
    held.push_back(58);
    held.push_back(59);
    hand(0, {held.begin(), held.begin() + 25});
    hand(1, {held.begin() + 25, held.begin() + 50});
    hand(2, {held.begin() + 50, held.end()});
    hand(3, {});
    std::set<int> seen;
    for (int round = 0; round < 40; ++round) {
        m.deckTop = -1;
        m.playedCount = 1;
        game.reshuffle();
        EXPECT_EQ(m.deckTop, 0);
        seen.insert(m.deck[0]);
    }
    EXPECT_EQ(seen, (std::set<int>{17, 44}));
}

TEST_F(EngineTest, ReshuffleWithNothingBuriedOnlyTouchesThePointer) {
    stock({});
    m.playedCount = 0;
    m.deck[0] = 42;
    game.reshuffle();
    EXPECT_EQ(m.deckTop, -1);
    EXPECT_EQ(m.deck[0], 42);
    EXPECT_EQ(table.busyOnCalls, 1);
    EXPECT_FALSE(table.busy);
}

} // namespace
} // namespace zorbin::test
