#pragma once

#include "engine/card.h"

#include <cstdint>

namespace zorbin {

// Something the rules did that a sighted player sees happen on the table, told to the window
// once the labels show it, in the order it happened, so that a screen reader can say it too.
struct Happening {
    enum class Kind : std::uint8_t {
        Dealt,         // a new game: `card` is the first card turned up
        Played,        // `seat` laid `card`
        ColourChosen,  // `seat` chose the colour of the wild it laid: `card` is it, re-coded
        StackGrew,     // the draw stack now stands at `count` cards
        Drew,          // `seat` drew `count` cards
        LastCard,      // `seat` holds a single card
        Skipped,       // `seat` loses its turn to a skip
        Reversed,      // the order of play turned round
        TurnTo,        // `seat` is to move on `card`, with `count` cards to draw pending (0: none)
        Challenged,    // `seat` challenges the draw four of the seat before it
        ChallengeWon,  // the challenge succeeded: `seat`, who laid the draw four, draws
        ChallengeLost, // it failed: `seat`, the challenger, will draw `count`
        Won,           // `seat` emptied its hand
        Scored,        // `seat`'s score is now `count`, after a game was won
    };

    Kind kind;
    int seat = 0;
    CardId card = kNoCard;
    long long count = 0; // a score may run past 32 bits, and long has 32 on Windows

    friend constexpr bool operator==(const Happening&, const Happening&) = default;
};

} // namespace zorbin
