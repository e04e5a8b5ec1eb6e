#include "tools/checking_table.h"

#include "engine/texts.h"

#include <algorithm>

namespace zorbin::tools {

void CheckingTable::setCaption(Label label, std::string_view text) {
    // A draw, and only a draw, clears the announcement and then at once the call mark. The
    // table is all the engine tells of its work, so the start of a draw is read off it.
    const bool drawStarts = drowJustCleared && label.element == Element::callMark;
    drowJustCleared = label.element == Element::drow && text.empty();
    if (drawStarts)
        drawBegins();
    if (isRow(label.element)) {
        rows[static_cast<int>(label.element)][label.index].caption = text;
        touch(label.element);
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

void CheckingTable::setBackColour(Label label, Rgb colour) {
    drowJustCleared = false;
    if (isRow(label.element)) {
        rows[static_cast<int>(label.element)][label.index].back = colour;
        touch(label.element);
    }
}

void CheckingTable::setVisible(Label label, bool visible) {
    drowJustCleared = false;
    if (isRow(label.element)) {
        rows[static_cast<int>(label.element)][label.index].visible = visible;
        touch(label.element);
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

std::string CheckingTable::rowViolation(const Module1& state) {
    for (int p = 0; p < kSeats; ++p) {
        const bool changed = (dirty >> p & 1u) || state.handCount[p] != countLookedAt[p] ||
                             state.hands[p] != lookedAt[p];
        if (!changed)
            continue;
        std::string broken = checkRow(state, p);
        if (!broken.empty())
            return broken;
        lookedAt[p] = state.hands[p];
        countLookedAt[p] = state.handCount[p];
    }
    dirty = 0;
    return {};
}

std::string CheckingTable::checkRow(const Module1& state, int p) const {
    const auto where = [p](int s) {
        return "row " + std::to_string(p + 1) + " slot " + std::to_string(s);
    };
    for (int s = 0; s < kRowSlots; ++s) {
        const Slot& slot = rows[p][s];
        const bool holds = s < state.handCount[p];
        if (slot.visible != holds)
            return where(s) + (holds ? " is hidden but holds a card" : " shows no card");
        if (!holds)
            continue;
        const int id = state.hands[p][s];
        if (p == 0) {
            const int kind = id % kKindsPerColour;
            const bool wild = kind == kKindWild || kind == kKindDrawFour;
            const Rgb back = wild ? kWhite : kBlockColours[id / kKindsPerColour];
            if (slot.caption != kFaces[kind] || slot.back != back)
                return where(s) + " does not show card " + std::to_string(id);
        } else if (slot.caption != text::kHidden || slot.back != kGrey) {
            return where(s) + " shows a computer's card face up";
        }
    }
    return {};
}

} // namespace zorbin::tools
