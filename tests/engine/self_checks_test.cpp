// What the assertion build stops at: a rule procedure called outside its contract, and an entry
// point that leaves the record broken. The release builds compile the checks out: a call
// outside its contract touches nothing there, and a broken record goes on being played.
// WebAssembly has no death tests, so EXPECT_DEBUG_DEATH, which needs them even where it only
// runs the statement, is spelled out.
#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

TEST_F(EngineTest, ACallOutsideItsContractStopsOrTouchesNothing) {
    struct Case {
        const char* name;
        int seat;
        void (Game::*call)(int slot);
        int slot;
        const char* stop;
    };
    const Case cases[] = {
        {"playing past the hand", 0, &Game::playCard, 2,
         "no card in that slot of the seat on turn"},
        {"playing before the hand", 0, &Game::playCard, -1,
         "no card in that slot of the seat on turn"},
        {"playing for a seat without a row", 4, &Game::playCard, 0,
         "no card in that slot of the seat on turn"},
        {"showing a card of a seat without a row", 4, &Game::showCard, 0,
         "the seat on turn has no row"},
        {"showing a card of a seat before the first", -1, &Game::showCard, 0,
         "the seat on turn has no row"},
        {"removing a card for a seat without a row", 4, &Game::removeCard, 0,
         "the seat on turn has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m = Module1{};
        table = FakeTable{};
        position(7, c.seat);
        if (c.seat >= 0)
            hand(c.seat, {3, 5});
        const Module1 before = m;
#ifdef NDEBUG
        (game.*c.call)(c.slot);
#else
        EXPECT_DEATH_IF_SUPPORTED((game.*c.call)(c.slot), c.stop);
#endif
        EXPECT_EQ(table.writes, 0);
        EXPECT_EQ(m, before);
    }
}

// A record broken while the computers' loop waits, as a slip in a rule would leave it: the
// assertion build stops as the loop ends, naming it and the breach; a release build plays on.
TEST_F(EngineTest, AnEntryPointThatLeavesTheRecordBrokenStops) {
    position(7, 1);
    hand(0, {30, 31});
    hand(1, {3, 40});
    hand(2, {4, 41});
    hand(3, {5, 42});
    stock({50, 51});
    buryTheRest();
    table.duringPause = {[this] {
        m.hands[2][0] = m.hands[1][0];
        table.isClosing = true;
    }};
#ifdef NDEBUG
    game.computerTurns();
    EXPECT_EQ(table.pauses, 1);
#else
    EXPECT_DEATH_IF_SUPPORTED(game.computerTurns(),
                              "computerTurns left the record broken: seat 2 slot 0: bad or "
                              "repeated id 3");
#endif
    EXPECT_EQ(m.cpuTurn, 0);
    EXPECT_FALSE(table.busy);
}

} // namespace
} // namespace zorbin::test
