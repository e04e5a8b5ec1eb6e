#include "tools/checking/checking_table.h"

#include "engine/texts.h"

#include <algorithm>
#include <bit>

namespace zorbin::tools {

namespace {

// The engine's texts are static, so the same text is mostly the same characters.
bool sameText(std::string_view a, std::string_view b) {
    return (a.data() == b.data() && a.size() == b.size()) || a == b;
}

} // namespace

void CheckingTable::setCaption(Label label, std::string_view text) {
    // A draw, and only a draw, clears the announcement and then at once the call mark. The
    // table is all the engine tells of its work, so the start of a draw is read off it.
    const bool drawStarts = drowJustCleared && label.element == Element::callMark;
    drowJustCleared = label.element == Element::drow && text.empty();
    if (drawStarts)
        drawBegins();
    if (isRow(label.element)) {
        rows[static_cast<int>(label.element)][label.index].caption = text;
        touch(label);
    } else if (label.element == Element::Label5) {
        ++turnsPassed;
    }
}

// The draw comes up short on the stock when the stock and the cards buried since the last
// rebuild (which come back once it runs out) are fewer than the cards due and room allows.
void CheckingTable::drawBegins() {
    if (!watched || watched->gameOn != 1)
        return;
    const Module1& m = *watched;
    const int room = kRowSlots - m.handCount[m.turn];
    const int wanted = std::min(m.drawPenalty, room);
    if (m.deckTop + 1 + m.playedCount < wanted)
        ++emptyStockDraws;
}

void CheckingTable::setBackColour(Label label, Rgb back) {
    drowJustCleared = false;
    if (isRow(label.element)) {
        rows[static_cast<int>(label.element)][label.index].back = back;
        touch(label);
    }
}

void CheckingTable::setVisible(Label label, bool visible) {
    drowJustCleared = false;
    if (isRow(label.element)) {
        rows[static_cast<int>(label.element)][label.index].visible = visible;
        touch(label);
    }
}

void CheckingTable::message(std::string_view text) {
    if (text == text::kHandFull)
        ++handFullMessages;
    if (onMessage)
        onMessage();
}

void CheckingTable::showAbout() {
    if (onAbout)
        onAbout();
}

Answer CheckingTable::ask(std::string_view text, Answer defaultButton) {
    return answer ? answer(text, defaultButton) : defaultButton;
}

ColourChoice CheckingTable::chooseColour() {
    return colour ? colour() : ColourChoice::Closed;
}

void CheckingTable::pause() {
    if (onPause)
        onPause();
}

std::string CheckingTable::violation(const Module1& state) {
    if (!watch.holds(state)) {
        std::string why = invariantViolation(state);
        return why.empty() ? "the invariant watch and its explaining checker disagree" : why;
    }
    return state.gameOn == 1 ? rowViolation(state) : std::string();
}

// A slot shows what it did at the last look unless it was painted since; what it must show
// changes only with its card, since the hands are packed.
std::string CheckingTable::rowViolation(const Module1& state) {
    constexpr std::uint32_t kRow = (1u << kRowSlots) - 1;
    for (int p = 0; p < kSeats; ++p) {
        std::uint32_t slots = (painted[static_cast<std::size_t>(p)] | watch.changedSlots(p)) & kRow;
        for (; slots != 0; slots &= slots - 1) {
            const int s = std::countr_zero(slots);
            const SlotFault fault = slotFault(state, p, s);
            if (fault == SlotFault::None)
                continue;
            static constexpr const char* kFaultText[] = {"", " is hidden but holds a card",
                                                         " shows no card", " does not show card ",
                                                         " shows a computer's card face up"};
            std::string broken = "row " + std::to_string(p + 1) + " slot " + std::to_string(s) +
                                 kFaultText[static_cast<int>(fault)];
            if (fault == SlotFault::WrongCard)
                broken += std::to_string(state.hands[p][s]);
            return broken;
        }
    }
    painted = {};
    return {};
}

CheckingTable::SlotFault CheckingTable::slotFault(const Module1& state, int seat, int index) const {
    const Slot& slot = rows[seat][index];
    const bool holds = index < state.handCount[seat];
    if (slot.visible != holds)
        return holds ? SlotFault::HiddenHolding : SlotFault::ShownEmpty;
    if (!holds)
        return SlotFault::None;
    const int id = state.hands[seat][index];
    if (seat == 0) {
        const int kind = kindOf(id);
        const bool wild = kind == kKindWild || kind == kKindDrawFour;
        const Rgb back = wild ? kWhite : kBlockColours[blockOf(id)];
        return sameText(slot.caption, kFaces[kind]) && slot.back == back ? SlotFault::None
                                                                         : SlotFault::WrongCard;
    }
    return sameText(slot.caption, text::kHidden) && slot.back == kGrey ? SlotFault::None
                                                                       : SlotFault::FaceUp;
}

} // namespace zorbin::tools
