#include "engine/invariants.h"

#include <algorithm>
#include <cstdint>

namespace zorbin {

namespace {

// Each check answers with the breach it found, or nothing; texts are built only for a breach.
class Checker {
public:
    explicit Checker(const Module1& record) : state(record) {}

    std::string firstBreach() {
        if (state.deckTop < -1 || state.deckTop >= kCardCount)
            return "deckTop out of range: " + std::to_string(state.deckTop);
        if (std::string hands = handsBreach(); !hands.empty())
            return hands;
        for (int i = 0; i <= state.deckTop; ++i)
            if (!claim(state.deck[i]))
                return "stock position " + std::to_string(i) + ": bad or repeated id " +
                       std::to_string(state.deck[i]);
        const int total = inHands + (state.deckTop + 1) + state.playedCount + 1;
        if (total != kCardCount)
            return "cards accounted for: " + std::to_string(total);
        if (state.turn < 0 || state.turn > 3)
            return "turn out of range: " + std::to_string(state.turn);
        if (state.direction != 0 && state.direction != 1)
            return "direction out of range: " + std::to_string(state.direction);
        if (state.drawPenalty < 1)
            return "drawPenalty below 1: " + std::to_string(state.drawPenalty);
        if (state.effectPending != 0)
            return "effectPending left at " + std::to_string(state.effectPending);
        return {};
    }

private:
    // Hands packed: ids in the first handCount slots, every later slot empty.
    std::string handsBreach() {
        for (int p = 0; p < kSeats; ++p) {
            const int count = state.handCount[p];
            if (count < 0 || count > kRowSlots)
                return "seat " + std::to_string(p) + " holds " + std::to_string(count) + " cards";
            inHands += count;
            const auto where = [p](int s) {
                return "seat " + std::to_string(p) + " slot " + std::to_string(s);
            };
            for (int s = 0; s < static_cast<int>(state.hands[p].size()); ++s) {
                const int id = state.hands[p][s];
                if (s < count && !claim(id))
                    return where(s) + ": bad or repeated id " + std::to_string(id);
                if (s >= count && id != kNoCard)
                    return where(s) + " should be empty but holds " + std::to_string(id);
            }
        }
        return {};
    }

    // Takes `id` as seen once; false for a non-card or an id seen before.
    bool claim(int id) {
        if (!isCard(id) || (seen >> id & 1u))
            return false;
        seen |= std::uint64_t{1} << id;
        return true;
    }

    const Module1& state;
    std::uint64_t seen = 0;
    int inHands = 0;
};

} // namespace

std::string invariantViolation(const Module1& state) {
    if (state.gameOn != 1)
        return {};
    return Checker(state).firstBreach();
}

namespace {

// The ids of `cards`, one bit each; false when one is no card or comes twice.
template <class Cards> bool collectIds(const Cards& cards, int count, std::uint64_t& ids) {
    ids = 0;
    for (int i = 0; i < count; ++i) {
        const int id = cards[static_cast<std::size_t>(i)];
        if (!isCard(id) || (ids >> id & 1u))
            return false;
        ids |= std::uint64_t{1} << id;
    }
    return true;
}

} // namespace

bool InvariantWatch::holds(const Module1& state) {
    if (state.gameOn != 1) {
        seen = false;
        return true;
    }
    bool ok = state.deckTop >= -1 && state.deckTop < kCardCount && state.turn >= 0 &&
              state.turn <= 3 && (state.direction == 0 || state.direction == 1) &&
              state.drawPenalty >= 1 && state.effectPending == 0;
    for (int p = 0; p < kSeats && ok; ++p)
        ok = lookAtSeat(state, p);
    ok = ok && lookAtStock(state);
    // Distinct across hands and stock: no id in two of them.
    std::uint64_t all = stockIds;
    int inHands = 0;
    for (const Seat& seat : seats) {
        ok = ok && (all & seat.ids) == 0;
        all |= seat.ids;
        inHands += seat.count;
    }
    ok = ok && inHands + state.deckTop + 1 + state.playedCount + 1 == kCardCount;
    seen = ok;
    return ok;
}

// Packed: ids in the first handCount slots, distinct, every later slot empty.
bool InvariantWatch::lookAtSeat(const Module1& state, int p) {
    static constexpr auto kEmptyRow = [] {
        std::array<CardId, kHandSlots> row{};
        row.fill(kNoCard);
        return row;
    }();
    Seat& seat = seats[static_cast<std::size_t>(p)];
    const auto& hand = state.hands[static_cast<std::size_t>(p)];
    const int count = state.handCount[static_cast<std::size_t>(p)];
    if (seen && count == seat.count && hand == seat.hand) {
        seat.changed = 0;
        return true;
    }
    std::uint64_t ids = 0;
    if (count < 0 || count > kRowSlots || !collectIds(hand, count, ids) ||
        !std::equal(hand.begin() + count, hand.end(), kEmptyRow.begin()))
        return false;
    // Past both counts both hands are empty: the one seen held too.
    std::uint32_t changed = seen ? 0 : (1u << kHandSlots) - 1;
    if (seen)
        for (int s = 0, last = std::max(count, seat.count); s < last; ++s)
            changed |=
                (hand[static_cast<std::size_t>(s)] != seat.hand[static_cast<std::size_t>(s)] ? 1u
                                                                                             : 0u)
                << s;
    seat = {hand, count, ids, changed};
    return true;
}

// Between a deal or a reshuffle and the next, the stock only loses cards from its top: what is
// left of it was looked at already.
bool InvariantWatch::lookAtStock(const Module1& state) {
    const int top = state.deckTop;
    const auto* const left = state.deck.begin() + (top + 1);
    if (seen && top <= stockTop && std::equal(state.deck.begin(), left, stock.begin())) {
        for (int i = top + 1; i <= stockTop; ++i)
            stockIds &= ~(std::uint64_t{1} << stock[static_cast<std::size_t>(i)]);
        stockTop = top;
        return true;
    }
    if (!collectIds(state.deck, top + 1, stockIds))
        return false;
    std::copy(state.deck.begin(), left, stock.begin());
    stockTop = top;
    return true;
}

} // namespace zorbin
