#include "view/spoken_words.h"

#include <array>

namespace zorbin::view::words {

namespace {

// Digits are half-width, which every voice says; espeak-ng says nothing for "２".
constexpr std::array<std::string_view, 4> kSeats = {"プレーヤー1", "プレーヤー2", "プレーヤー3",
                                                    "プレーヤー4"};
constexpr std::array<std::string_view, 4> kColours = {"赤", "青", "黄", "緑"};
constexpr std::array<std::string_view, kKindsPerColour> kFaceWords = {
    "0",        "1",        "2",       "3",        "4",
    "5",        "6",        "7",       "8",        "9",
    "リバース", "スキップ", "ドロー2", "ワイルド", "ワイルド ドロー4"};

std::string operator+(std::string_view a, std::string_view b) {
    std::string joined(a);
    joined += b;
    return joined;
}

} // namespace

std::string forVoice(std::string_view text) {
    // U+FF01..U+FF5E are EF BC 81..EF BC BF and EF BD 80..EF BD 9E; U+3000 is E3 80 80.
    std::string said;
    said.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        if (i + 2 < text.size() && byte(i) == 0xEF &&
            (byte(i + 1) == 0xBC || byte(i + 1) == 0xBD)) {
            const int code = ((byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F)) + 0xF000;
            if (code >= 0xFF01 && code <= 0xFF5E) {
                said += static_cast<char>(code - 0xFF01 + 0x21);
                i += 2;
                continue;
            }
        }
        if (i + 2 < text.size() && byte(i) == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) {
            said += ' ';
            i += 2;
            continue;
        }
        said += text[i];
    }
    return said;
}

std::string_view seat(int seat) {
    return seat >= 0 && seat < 4 ? kSeats[static_cast<std::size_t>(seat)] : std::string_view();
}

std::string_view colour(int block) {
    return block >= 0 && block < 4 ? kColours[static_cast<std::size_t>(block)] : std::string_view();
}

std::string_view face(int kind) {
    return kind >= 0 && kind < kKindsPerColour ? kFaceWords[static_cast<std::size_t>(kind)]
                                               : std::string_view();
}

std::string card(CardId id, bool wildColour) {
    if (!isCard(id))
        return "カードなし";
    const int kind = kindOf(id);
    if (isWildFace(lookOf(id).face) && !wildColour)
        return std::string(face(kind));
    return colour(blockOf(id)) + " " + std::string(face(kind));
}

} // namespace zorbin::view::words
