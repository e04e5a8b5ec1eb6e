#include "engine/invariants.h"

#include <cstdint>

namespace zorbin {

namespace {

// Each check answers with the breach it found, or nothing; texts are built only for a breach.
class Checker {
public:
    explicit Checker(const Module1& state) : state(state) {}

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

} // namespace zorbin
