#pragma once

#include "engine/module1.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace zorbin::tools {

// 64-bit FNV-1a over values fed in as their little-endian bytes, so that a digest is the same
// on every machine.
class Fnv1a {
public:
    template <class T> void add(T value) {
        static_assert(std::is_integral_v<T>);
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            byte(static_cast<std::uint8_t>(bits & 0xffu));
            bits = static_cast<decltype(bits)>(bits >> 8);
        }
    }
    void add(std::string_view text) {
        add(static_cast<std::uint32_t>(text.size()));
        for (const char c : text)
            byte(static_cast<std::uint8_t>(c));
    }
    void add(Rgb colour) {
        byte(colour.r);
        byte(colour.g);
        byte(colour.b);
    }
    template <class T, std::size_t N> void add(const std::array<T, N>& values) {
        for (const T& value : values)
            add(value);
    }
    std::uint64_t value() const { return hash; }

private:
    void byte(std::uint8_t b) { hash = (hash ^ b) * 0x100000001b3; }

    std::uint64_t hash = 0xcbf29ce484222325;
};

// Every field of the record, in the order it declares them.
inline std::uint64_t recordDigest(const Module1& m) {
    Fnv1a h;
    h.add(m.deck);
    h.add(m.deckTop);
    h.add(m.hands);
    h.add(m.handCount);
    h.add(m.scores);
    h.add(m.topCard);
    h.add(m.prevTopCard);
    h.add(m.turn);
    h.add(m.direction);
    h.add(m.gameOn);
    h.add(m.cpuTurn);
    h.add(m.drawPenalty);
    h.add(m.singleDraw);
    h.add(m.playedCount);
    h.add(m.winner);
    h.add(m.cannotPlay);
    h.add(m.hasCards);
    h.add(m.challengeResult);
    h.add(m.revealDraws);
    h.add(m.effectPending);
    h.add(m.cardColour);
    h.add(m.cardFace);
    return h.value();
}

} // namespace zorbin::tools
