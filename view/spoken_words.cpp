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

std::string cards(long long count) {
    return std::to_string(count) + "枚";
}

// What the human, on turn, needs to know besides the turn itself.
std::string yourTurn(const Happening& h) {
    std::string said = "あなたの番。場は " + card(h.card, true) + "。";
    if (h.count > 0)
        said += "ドロー " + cards(h.count) + " 待ち。";
    return said;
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
    const int kind = id % kKindsPerColour;
    const bool wild = kind == kKindWild || kind == kKindDrawFour;
    if (wild && !wildColour)
        return std::string(face(kind));
    return colour(id / kKindsPerColour) + " " + std::string(face(kind));
}

std::string sentence(const Happening& h) {
    using Kind = Happening::Kind;
    const std::string who(seat(h.seat));
    switch (h.kind) {
    case Kind::Dealt:
        return "新しいゲーム。最初のカードは " + card(h.card, true) + "。";
    case Kind::Played:
        return who + "、" + card(h.card, false) + "。";
    case Kind::ColourChosen:
        return "色は " + std::string(colour(h.card / kKindsPerColour)) + "。";
    case Kind::StackGrew:
        return "ドロー 合わせて " + cards(h.count) + "。";
    case Kind::Drew:
        return h.count > 0 ? who + "、" + cards(h.count) + " 引く。" : who + "、引けるカードなし。";
    case Kind::LastCard:
        return who + "、残り1枚。";
    case Kind::Skipped:
        return who + "は とばされる。";
    case Kind::Reversed:
        return "順番が逆回り。";
    case Kind::TurnTo:
        return h.seat == 0 ? yourTurn(h) : who + "の番。";
    case Kind::Challenged:
        return who + "、チャレンジ。";
    // The cards drawn for it are told next, as any draw.
    case Kind::ChallengeWon:
        return "チャレンジ成功。";
    case Kind::ChallengeLost:
        return "チャレンジ失敗。";
    case Kind::Won:
        return who + "の勝ち。";
    case Kind::Scored:
        return who + " " + std::to_string(h.count) + "点。";
    }
    return {};
}

} // namespace zorbin::view::words
