#include "view/elements.h"

namespace zorbin::view {

std::string readerName(const LabelEntry& label, std::string_view caption,
                       std::optional<CardId> shownCard) {
    const Spoken kind = label.element().spoken;
    if (kind == Spoken::Card || kind == Spoken::Discard)
        return cardLabelName(kind, shownCard);
    return spokenName(kind, label.seat, caption);
}

} // namespace zorbin::view
