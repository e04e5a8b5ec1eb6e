#pragma once

#include "engine/card.h"
#include "engine/module1.h"

// Questions the rules, the tools and the tests ask of a record, answered without changing it.
namespace zorbin {

// A stack of draw cards waits to be drawn.
constexpr bool stackPending(const Module1& record) {
    return record.drawPenalty != kNoPenalty;
}

// One seat on in the order of play: +1 ascending, -1 descending.
constexpr int seatStep(const Module1& record) {
    return record.direction == 0 ? 1 : -1;
}

// The first slot of `seat`'s hand, in slot order, whose card the rules would let it lay on the
// top card; -1 when none fits.
constexpr int firstPlayable(const Module1& record, int seat) {
    const auto& hand = record.hands[static_cast<std::size_t>(seat)];
    for (int s = 0; s < record.handCount[static_cast<std::size_t>(seat)]; ++s)
        if (mayLay(hand[static_cast<std::size_t>(s)], record.topCard, record.drawPenalty))
            return s;
    return -1;
}

} // namespace zorbin
