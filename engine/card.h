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

constexpr bool isCard(int id) {
    return id >= 0 && id < kCardCount;
}
constexpr bool isKind(int id, int kind) {
    return isCard(id) && id % kKindsPerColour == kind;
}

// White text on exactly red or blue, black on every other back colour.
constexpr Rgb textColourOn(Rgb back) {
    return back == kRed || back == kBlue ? kWhite : kBlack;
}

// Face texts are one or two characters. Comparing them here, inline, keeps the rule checks that
// run on every move free of library calls.
constexpr bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// "W" and "D4": shown white in a hand, and laid on any top but a pending stack.
constexpr bool isWildFace(std::string_view face) {
    return sameText(face, "W") || sameText(face, "D4");
}

// "D2" and "D4": a stack of them may be pending on top.
constexpr bool isDrawFace(std::string_view face) {
    return sameText(face, "D2") || sameText(face, "D4");
}

} // namespace zorbin
