#pragma once

#include "engine/game.h"
#include "engine/module1.h"
#include "tests/support/fake_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace zorbin::test {

// A game with a recording table and a scripted random source, plus helpers that set up a
// position directly in the state record.
class EngineTest : public ::testing::Test {
protected:
    Module1 m;
    FakeTable table;
    ScriptedRandom random;
    Game game{m, table, random};

    void hand(int seat, const std::vector<int>& cards) { giveHand(m, seat, cards); }

    // The stock, listed bottom first: the last card is drawn first.
    void stock(const std::vector<int>& cards) {
        for (std::size_t i = 0; i < cards.size(); ++i)
            m.deck[i] = static_cast<CardId>(cards[i]);
        m.deckTop = static_cast<int>(cards.size()) - 1;
    }

    // A game in progress with `top` on the discard pile and `seat` to move.
    void position(int top, int seat = 0) { givePosition(m, top, seat); }
    // Once the hands and the stock are set: every other card lies under the discard top, so
    // that the position accounts for the whole deck, as an entry point of the rules asks.
    void buryTheRest() { zorbin::buryTheRest(m); }

    std::vector<int> handOf(int seat) const {
        return {m.hands[seat].begin(), m.hands[seat].begin() + m.handCount[seat]};
    }

    static std::vector<int> deckGiving(const std::vector<int>& human, int first) {
        return shuffleDealing({human}, first);
    }
};

} // namespace zorbin::test
