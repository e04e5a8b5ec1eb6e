#pragma once

#include "view/elements.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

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
// The colour dialog's buttons, red, blue, yellow, green: + block.
constexpr int kColourButtonBase = 2001;
// The menu's commands.
constexpr int kMnuStart = 3001;
constexpr int kMnuHelpAbout = 3002;

constexpr int cardSlot(int seat, int slot) {
    return kCardSlotBase + 100 * seat + slot;
}

namespace detail {
// The id of index 0 of each row of the element table; a row's labels follow it one by one.
inline constexpr std::array<int, view::kElementRows> kFirstIds = {
    kSeatCaptionBase, kTensuBase, kCallMarkBase, cardSlot(0, 0), cardSlot(1, 0), cardSlot(2, 0),
    cardSlot(3, 0),   kBa,        kYama,         kLabel5,        kMuki,          kDrow};
} // namespace detail

// The child window's id of a label of the table.
constexpr int labelId(view::ElementRow row, int index) {
    return detail::kFirstIds[static_cast<std::size_t>(row)] + index;
}

// The label that a child window's id names, if it names one.
struct LabelOfId {
    view::ElementRow row;
    int index;
};
constexpr std::optional<LabelOfId> labelOfId(int id) {
    for (std::size_t row = 0; row < view::kElementRows; ++row) {
        const int index = id - detail::kFirstIds[row];
        if (index >= 0 && index < view::kElements[row].count)
            return LabelOfId{static_cast<view::ElementRow>(row), index};
    }
    return std::nullopt;
}

namespace detail {
constexpr bool everyIdNamesItsLabel() {
    return std::ranges::all_of(view::kLabelEntries, [](const view::LabelEntry& label) {
        const std::optional<LabelOfId> named = labelOfId(labelId(label.row, label.index));
        return named && named->row == label.row && named->index == label.index;
    });
}
static_assert(everyIdNamesItsLabel());
} // namespace detail

} // namespace zorbin::win32::ids
