#include "invariants.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zorbin {

namespace {

// The checks without a word of explanation, cheap enough to run after every action: ids are
// distinct when the bits they set are as many as the ids, and the slots after the last card
// must match a row of empty markers.
bool allHold(const Module1& state) {
    if (state.deckTop < -1 || state.deckTop >= kCardCount)
        return false;
    int ids = state.deckTop + 1;
    unsigned largest = 0;
    std::uint64_t seen = 0;
    static const auto kEmptyRow = [] {
        std::array<CardId, 26> row;
        row.fill(kNoCard);
        return row;
    }();
    bool packed = true;
    for (int p = 0; p < kSeats; ++p) {
        const int count = state.handCount[p];
        if (count < 0 || count > kRowSlots)
            return false;
        ids += count;
        const auto& hand = state.hands[p];
        for (int s = 0; s < count; ++s) {
            const unsigned id = static_cast<std::uint16_t>(hand[s]);
            largest = id > largest ? id : largest;
            seen |= std::uint64_t{1} << (id & 63);
        }
        packed &= std::memcmp(hand.data() + count, kEmptyRow.data(),
                              sizeof(CardId) * static_cast<std::size_t>(26 - count)) == 0;
    }
    for (int i = 0; i <= state.deckTop; ++i) {
        const unsigned id = static_cast<std::uint16_t>(state.deck[i]);
        largest = id > largest ? id : largest;
        seen |= std::uint64_t{1} << (id & 63);
    }
    return largest < kCardCount && std::popcount(seen) == ids && packed &&
           ids + state.playedCount + 1 == kCardCount && state.turn >= 0 && state.turn <= 3 &&
           (state.direction == 0 || state.direction == 1) && state.drawPenalty >= 1 &&
           state.effectPending == 0;
}

std::string describe(const Module1& state) {
    if (state.deckTop < -1 || state.deckTop >= kCardCount)
        return "deckTop out of range: " + std::to_string(state.deckTop);

    int inHands = 0;
    std::uint64_t seen = 0;
    const auto claim = [&seen](int id) {
        if (!isCard(id) || (seen >> id & 1u))
            return false;
        seen |= std::uint64_t{1} << id;
        return true;
    };
    for (int p = 0; p < kSeats; ++p) {
        const int count = state.handCount[p];
        if (count < 0 || count > kRowSlots)
            return "seat " + std::to_string(p) + " holds " + std::to_string(count) + " cards";
        inHands += count;
        for (int s = 0; s < 26; ++s) {
            const int id = state.hands[p][s];
            if (s < count && !claim(id))
                return "seat " + std::to_string(p) + " slot " + std::to_string(s) +
                       ": bad or repeated id " + std::to_string(id);
            if (s >= count && id != kNoCard)
                return "seat " + std::to_string(p) + " slot " + std::to_string(s) +
                       " should be empty but holds " + std::to_string(id);
        }
    }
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
    return "effectPending left at " + std::to_string(state.effectPending);
}

} // namespace

std::string invariantViolation(const Module1& state) {
    if (state.gameOn != 1 || allHold(state))
        return {};
    return describe(state);
}

} // namespace zorbin
