#pragma once

#include "engine/module1.h"

#include <array>
#include <cstdint>
#include <string>

namespace zorbin {

// Checks what must hold between two actions of a game in progress: all 60 cards accounted
// for, packed hands, ids distinct across hands and stock, and the turn state in range.
// Returns an empty text when all hold, else a description of the first breach.
std::string invariantViolation(const Module1& state);

// The same invariants, checked again after every action by looking only at what the action
// can have changed: a hand is looked at again when it differs from the one last seen, the
// stock when it is more than what was left of the one last seen. It answers whether they all
// hold; invariantViolation explains a breach. A record with no game on holds, and the next
// game is looked at afresh.
class InvariantWatch {
public:
    bool holds(const Module1& state);

    // The slots of `seat`'s hand whose card changed at the last look that held, one bit each;
    // every slot after a fresh look.
    std::uint32_t changedSlots(int seat) const {
        return seats[static_cast<std::size_t>(seat)].changed;
    }

private:
    struct Seat {
        std::array<CardId, kHandSlots> hand{};
        int count = 0;
        std::uint64_t ids = 0;
        std::uint32_t changed = 0;
    };

    bool lookAtSeat(const Module1& state, int p);
    bool lookAtStock(const Module1& state);

    std::array<Seat, kSeats> seats{};
    std::array<CardId, kStockSlots> stock{};
    int stockTop = -1;
    std::uint64_t stockIds = 0;
    bool seen = false; // the snapshots are of a record that held
};

} // namespace zorbin
