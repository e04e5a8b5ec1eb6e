#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorbin {

// A card id 0..59: colour block = id / 15 (red, blue, yellow, green), kind = id % 15.
// -1 marks an empty hand slot.
using CardId = std::int16_t;

inline constexpr CardId kNoCard = -1;
inline constexpr int kCardCount = 60;
inline constexpr int kKindsPerColour = 15;

inline constexpr int kKindReverse = 10;
inline constexpr int kKindSkip = 11;
inline constexpr int kKindDrawTwo = 12;
inline constexpr int kKindWild = 13;
inline constexpr int kKindDrawFour = 14;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGrey{192, 192, 192};

// The colour of each block, in block order.
inline constexpr Rgb kBlockColours[4] = {kRed, kBlue, kYellow, kGreen};

// The face texts of the kinds, in kind order.
inline constexpr std::string_view kFaces[kKindsPerColour] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "R", "S", "D2", "W", "D4"};

constexpr bool isCard(int id) {
    return id >= 0 && id < kCardCount;
}
// The kind 0..14 and the colour block 0..3 of a card id: the one decoding, which the rules and
// every front end's words go through.
constexpr int kindOf(int id) {
    return id % kKindsPerColour;
}
constexpr int blockOf(int id) {
    return id / kKindsPerColour;
}
constexpr bool isKind(int id, int kind) {
    return isCard(id) && kindOf(id) == kind;
}

// A card as the rules read it: the colour of its block and its face.
struct CardLook {
    Rgb colour;
    std::string_view face;
};

// The colour and face of a card; `id` must be a card.
constexpr CardLook lookOf(int id) {
    return {kBlockColours[blockOf(id)], kFaces[kindOf(id)]};
}

// White text on exactly red or blue, black on every other back colour.
constexpr Rgb textColourOn(Rgb back) {
    return back == kRed || back == kBlue ? kWhite : kBlack;
}

constexpr bool isNumberFace(std::string_view face) {
    return face.size() == 1 && face[0] >= '0' && face[0] <= '9';
}

// "W" and "D4": shown white in a hand, and laid on any top but a pending stack.
constexpr bool isWildFace(std::string_view face) {
    return face == "W" || face == "D4";
}

// `drawPenalty` when no stack of draw cards is pending on top.
inline constexpr int kNoPenalty = 1;

// The playability rule: whether `card` may be laid on `top` with `drawPenalty` standing. On a
// pending stack of draw twos or draw fours only another of the same kind; otherwise a wild, the
// same kind or the same colour block (a wild on top carries the block of the colour chosen).
constexpr bool mayLay(int card, int top, int drawPenalty) {
    if (!isCard(card) || !isCard(top))
        return false;
    const int kind = kindOf(card);
    const int topKind = kindOf(top);
    if ((topKind == kKindDrawTwo || topKind == kKindDrawFour) && drawPenalty != kNoPenalty)
        return kind == topKind;
    return kind == kKindWild || kind == kKindDrawFour || kind == topKind ||
           blockOf(card) == blockOf(top);
}

// What a card left in a hand costs its holder: a number its face value, "D4" 50, others 20.
constexpr int cardValue(std::string_view face) {
    if (isNumberFace(face))
        return face[0] - '0';
    return face == "D4" ? 50 : 20;
}

} // namespace zorbin
