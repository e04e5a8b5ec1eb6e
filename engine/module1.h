#pragma once

#include "engine/card.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace zorbin {

inline constexpr int kSeats = 4;
inline constexpr int kRowSlots = 25; // card labels per row, so the most cards a hand may hold
inline constexpr int kDealtCards = 7;
// The record's arrays as designed: one seat more than play uses, a hand row one slot longer
// than the most a hand holds (its end marker), and the stock one card longer than the deck.
inline constexpr int kRecordSeats = kSeats + 1;
inline constexpr int kHandSlots = kRowSlots + 1;
inline constexpr int kStockSlots = kCardCount + 1;

// `challengeResult`: no challenge, a failed one, a successful one.
inline constexpr int kNoChallenge = 0;
inline constexpr int kChallengeFailed = 1;
inline constexpr int kChallengeSucceeded = 2;

// The one state record of the game: the stock, the hands, the scores and every per-game counter
// and flag. A single instance lives for the whole run and every rule procedure works on it.
struct Module1 {
    Module1() {
        for (auto& row : hands)
            row.fill(kNoCard);
    }

    std::array<CardId, kStockSlots> deck{}; // the stock is deck[0..deckTop], next card at deckTop
    int deckTop = 0;
    std::array<std::array<CardId, kHandSlots>, kRecordSeats>
        hands{}; // packed, -1 after the last card
    std::array<int, kRecordSeats> handCount{};
    // Widened from 16 bits so that a long run of games can never wrap a score round.
    std::array<std::int64_t, kRecordSeats> scores{};
    CardId topCard = 0;
    CardId prevTopCard = 0;
    int turn = 0;
    int direction = 0; // 0 ascending seat order, 1 descending
    int gameOn = 0;
    int cpuTurn = 0;
    int drawPenalty = 0;
    int singleDraw = 0;
    int playedCount = 0; // cards buried under the discard top since the deal or last reshuffle
    int winner = 0;
    int cannotPlay = 0;
    int hasCards = 0;
    int challengeResult = kNoChallenge;
    std::int16_t revealDraws = 0;
    std::int16_t effectPending = 0;
    // The scratch pair written by cardInfo; faces always point at static texts.
    Rgb cardColour = kBlack;
    std::string_view cardFace;

    friend bool operator==(const Module1&, const Module1&) = default;
};

// A seat number moved at most a round past either end, brought back into 0..3.
constexpr int wrapSeat(int seat) {
    return seat > 3 ? seat - 4 : (seat < 0 ? seat + 4 : seat);
}

// Gives `seat` a hand of `cards`, packed, every later slot empty: a position set up directly,
// for the tests and the tools.
template <class Cards> void giveHand(Module1& state, int seat, const Cards& cards) {
    auto& hand = state.hands[static_cast<std::size_t>(seat)];
    hand.fill(kNoCard);
    int s = 0;
    for (const int card : cards)
        hand[static_cast<std::size_t>(s++)] = static_cast<CardId>(card);
    state.handCount[static_cast<std::size_t>(seat)] = s;
}
inline void giveHand(Module1& state, int seat, std::initializer_list<int> cards) {
    giveHand<std::initializer_list<int>>(state, seat, cards);
}

// Puts a game in progress with `top` on the discard pile and `seat` to move, ascending, nothing
// pending: a position set up directly, for the tests and the tools, the hands given apart.
inline void givePosition(Module1& state, int top, int seat) {
    state.gameOn = 1;
    state.topCard = static_cast<CardId>(top);
    state.turn = seat;
    state.direction = 0;
    state.drawPenalty = kNoPenalty;
    state.effectPending = 0;
}

// Counts every card that no hand and no stock holds as buried under the discard top, as the
// cards played in a game lie there: a position set up directly then accounts for the whole
// deck, as the invariants (engine/invariants.h) and the assertion build's entry points ask.
inline void buryTheRest(Module1& state) {
    int held = state.deckTop + 1;
    for (int p = 0; p < kSeats; ++p)
        held += state.handCount[static_cast<std::size_t>(p)];
    state.playedCount = kCardCount - 1 - held;
}

} // namespace zorbin
