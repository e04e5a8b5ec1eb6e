#pragma once

#include "engine/table.h"
#include "view/spoken_names.h"
#include "view/table_layout.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The element table: every label of the table window, by element, with its index range, where
// each label stands and in which font, what a screen reader calls it and whether a player
// presses it. Every front end builds its labels from this table and finds the one the rules
// name through it, so none of them keeps a mapping of its own.
namespace zorbin::view {

// One element of the table window. The seat captions are the window's own: the rules never
// paint them, so they have no engine element.
struct ElementEntry {
    std::optional<Element> element;
    const char* name; // as the window's tables call it
    int count;        // its labels are indices 0..count-1
    int seat;         // the seat its labels belong to, or kIndexIsSeat
    Spoken spoken;    // the rule a screen reader's name follows
    bool pressable;   // a click (or a reader's Press) on it is the rules' concern
    layout::LabelLayout (*look)(int index); // its twips rectangle, colours, font role, caption
};
inline constexpr int kIndexIsSeat = -1; // one label a seat, the index naming the seat

// Which row of kElements an element is in.
enum class ElementRow : std::uint8_t {
    seatCaption,
    tensu,
    callMark,
    player1,
    player2,
    player3,
    player4,
    ba,
    yama,
    Label5,
    muki,
    drow
};
inline constexpr std::size_t kElementRows = 12;

// The labels in the middle of the table belong to no seat; they are told as seat 0's.
inline constexpr std::array<ElementEntry, kElementRows> kElements = {{
    {std::nullopt, "seatCaption", kSeats, kIndexIsSeat, Spoken::SeatCaption, false,
     [](int seat) { return layout::seatCaption(seat); }},
    {Element::tensu, "tensu", kSeats, kIndexIsSeat, Spoken::Score, false,
     [](int seat) { return layout::tensu(seat); }},
    {Element::callMark, "callMark", kSeats, kIndexIsSeat, Spoken::CallMark, false,
     [](int seat) { return layout::callMark(seat); }},
    // Only the human's own cards are laid by a click.
    {Element::player1, "player1", kRowSlots, 0, Spoken::Card, true,
     [](int slot) { return layout::cardSlot(0, slot); }},
    {Element::player2, "player2", kRowSlots, 1, Spoken::Card, false,
     [](int slot) { return layout::cardSlot(1, slot); }},
    {Element::player3, "player3", kRowSlots, 2, Spoken::Card, false,
     [](int slot) { return layout::cardSlot(2, slot); }},
    {Element::player4, "player4", kRowSlots, 3, Spoken::Card, false,
     [](int slot) { return layout::cardSlot(3, slot); }},
    {Element::ba, "ba", 1, 0, Spoken::Discard, false, [](int) { return layout::kBa; }},
    {Element::yama, "yama", 1, 0, Spoken::Pile, true, [](int) { return layout::kYama; }},
    {Element::Label5, "Label5", 1, 0, Spoken::Turn, false, [](int) { return layout::kLabel5; }},
    {Element::muki, "muki", 1, 0, Spoken::Direction, false, [](int) { return layout::kMuki; }},
    {Element::drow, "drow", 1, 0, Spoken::Draw, false, [](int) { return layout::kDrow; }},
}};

constexpr const ElementEntry& entry(ElementRow row) {
    return kElements[static_cast<std::size_t>(row)];
}

// One label of the table window, as a front end builds it.
struct LabelEntry {
    ElementRow row;
    int index;
    int seat;
    layout::LabelLayout look;

    constexpr const ElementEntry& element() const { return entry(row); }
};

// Seat by seat its caption, score, call mark and card row, then the middle of the table. The
// front ends build the labels in this order, so that each card lies over its left neighbour and
// takes the clicks where they overlap, and a screen reader meets them seat by seat.
inline constexpr std::size_t kTableLabels = kSeats * (3 + kRowSlots) + 5;

constexpr std::array<LabelEntry, kTableLabels> makeTableLabels() {
    std::array<LabelEntry, kTableLabels> labels{};
    std::size_t next = 0;
    const auto add = [&](ElementRow row, int index) {
        const ElementEntry& element = entry(row);
        labels[next++] = {row, index, element.seat == kIndexIsSeat ? index : element.seat,
                          element.look(index)};
    };
    for (int seat = 0; seat < kSeats; ++seat) {
        add(ElementRow::seatCaption, seat);
        add(ElementRow::tensu, seat);
        add(ElementRow::callMark, seat);
        for (int slot = 0; slot < kRowSlots; ++slot)
            add(static_cast<ElementRow>(static_cast<int>(ElementRow::player1) + seat), slot);
    }
    for (ElementRow row :
         {ElementRow::ba, ElementRow::yama, ElementRow::Label5, ElementRow::muki, ElementRow::drow})
        add(row, 0);
    return labels;
}
inline constexpr std::array<LabelEntry, kTableLabels> kLabelEntries = makeTableLabels();

namespace detail {

// Where each row's labels stand in kLabelEntries: index i of a row at first + i × stride.
struct RowPlace {
    std::size_t first = 0;
    std::size_t stride = 1;
};
constexpr std::array<RowPlace, kElementRows> makeRowPlaces() {
    std::array<RowPlace, kElementRows> places{};
    for (std::size_t at = 0; at < kTableLabels; ++at) {
        const LabelEntry& label = kLabelEntries[at];
        RowPlace& place = places[static_cast<std::size_t>(label.row)];
        if (label.index == 0)
            place.first = at;
        else if (label.index == 1)
            place.stride = at - place.first;
    }
    return places;
}
inline constexpr std::array<RowPlace, kElementRows> kRowPlaces = makeRowPlaces();

constexpr std::array<ElementRow, kElementCount> makeRowsOfElements() {
    std::array<ElementRow, kElementCount> rows{};
    for (std::size_t row = 0; row < kElementRows; ++row)
        if (const std::optional<Element> element = kElements[row].element)
            rows[static_cast<std::size_t>(*element)] = static_cast<ElementRow>(row);
    return rows;
}
inline constexpr std::array<ElementRow, kElementCount> kRowsOfElements = makeRowsOfElements();

} // namespace detail

// The row of an element the rules paint.
constexpr ElementRow rowOf(Element element) {
    return detail::kRowsOfElements[static_cast<std::size_t>(element)];
}

// Where in kLabelEntries a label stands, or none for an index outside its element.
constexpr std::optional<std::size_t> positionOf(ElementRow row, int index) {
    if (index < 0 || index >= entry(row).count)
        return std::nullopt;
    const detail::RowPlace place = detail::kRowPlaces[static_cast<std::size_t>(row)];
    return place.first + static_cast<std::size_t>(index) * place.stride;
}
constexpr std::optional<std::size_t> positionOf(Label label) {
    return positionOf(rowOf(label.element), label.index);
}

namespace detail {
constexpr bool everyLabelFoundWhereItStands() {
    for (std::size_t at = 0; at < kTableLabels; ++at)
        if (positionOf(kLabelEntries[at].row, kLabelEntries[at].index) != at)
            return false;
    return true;
}
static_assert(everyLabelFoundWhereItStands());
} // namespace detail

// What a screen reader calls a label that shows `caption` and, for a card or the discard top,
// the card the rules said it shows (none before they told one).
std::string readerName(const LabelEntry& label, std::string_view caption,
                       std::optional<CardId> shownCard);

} // namespace zorbin::view
