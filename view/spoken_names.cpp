#include "view/spoken_names.h"

#include "view/spoken_words.h"

namespace zorbin::view {

namespace {

std::string joined(std::string_view a, std::string_view b) {
    std::string both(a);
    both += b;
    return both;
}

} // namespace

std::string cardLabelName(Spoken kind, std::optional<CardId> card) {
    std::string name;
    if (!card)
        name = "カードなし";
    else if (*card == kNoCard)
        name = "裏向きのカード";
    else
        name = words::card(*card, kind == Spoken::Discard);
    return kind == Spoken::Discard ? joined("場 ", name) : name;
}

std::string spokenName(Spoken kind, int seat, std::string_view caption) {
    switch (kind) {
    case Spoken::Card:
    case Spoken::Discard:
        return cardLabelName(kind, std::nullopt); // named by their card, not their caption
    case Spoken::Pile:
        // The words its face shows, by which a player who sees it, or speaks to a voice
        // control, finds it; not its brackets, which a reader says as words (カッコ, カッコトジ).
        return "Zorbin 山";
    case Spoken::SeatCaption:
        return words::forVoice(caption);
    case Spoken::Score:
        return joined(joined(words::seat(seat), "の得点 "),
                      caption.empty() ? "なし" : words::forVoice(caption));
    case Spoken::CallMark:
        return joined(words::seat(seat), caption.empty() ? " コールなし" : " 残り1枚");
    case Spoken::Turn:
        return joined("手番 ", words::forVoice(caption));
    case Spoken::Direction:
        if (caption == "↑")
            return "順番の向き 上へ";
        if (caption == "↓")
            return "順番の向き 下へ";
        return "順番の向き なし";
    case Spoken::Draw:
        return joined("ドロー ", caption.empty() ? "なし" : words::forVoice(caption));
    }
    return words::forVoice(caption);
}

} // namespace zorbin::view
