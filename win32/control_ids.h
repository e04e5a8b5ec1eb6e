#pragma once

#include "engine/table.h"

// The child-window ids of the table's labels and of the dialogs' buttons. A test program that
// reads the window from outside (its rectangles, names and visibility) finds each element by
// these, so they are fixed.
namespace zorbin::win32::ids {

// Card slot `slot` (0..24) of seat `seat`'s row: 1000 + 100 × seat + slot.
constexpr int kCardSlotBase = 1000;
constexpr int kSeatCaptionBase = 1400; // + seat
constexpr int kTensuBase = 1410;       // + seat
constexpr int kCallMarkBase = 1420;    // + seat
constexpr int kBa = 1430;
constexpr int kYama = 1431;
constexpr int kLabel5 = 1432;
constexpr int kMuki = 1433;
constexpr int kDrow = 1434;
// A hidden text that holds what just happened, in words, for a screen reader.
constexpr int kNews = 1435;
// The colour dialog's buttons, red, blue, yellow, green: + block.
constexpr int kColourButtonBase = 2001;
// The menu's commands.
constexpr int kMnuStart = 3001;
constexpr int kMnuHelpAbout = 3002;

constexpr int cardSlot(int seat, int slot) {
    return kCardSlotBase + 100 * seat + slot;
}

// The id of the child window that shows a label the rules paint.
constexpr int of(Label label) {
    switch (label.element) {
    case Element::player1:
    case Element::player2:
    case Element::player3:
    case Element::player4:
        return cardSlot(static_cast<int>(label.element), label.index);
    case Element::tensu:
        return kTensuBase + label.index;
    case Element::callMark:
        return kCallMarkBase + label.index;
    case Element::ba:
        return kBa;
    case Element::yama:
        return kYama;
    case Element::Label5:
        return kLabel5;
    case Element::muki:
        return kMuki;
    case Element::drow:
        return kDrow;
    }
    return 0;
}

} // namespace zorbin::win32::ids
