#pragma once

#include "engine/table.h"

#include <cstdint>
#include <optional>

// How the table is played from the keyboard, the same in every window: which label takes the
// focus on which key, and what a key does there. view::FocusController asks press() for every
// window, which turns its toolkit's keys into Key and carries out the answer: it moves its focus
// and, for an action, does exactly what a click on that label does, under the same
// one-action-at-a-time guard.
namespace zorbin::view::keyboard {

enum class Key : std::uint8_t { Tab, BackTab, Left, Right, Home, End, Enter, Space };

// The table's focus stops in Tab order: the human's card row (one stop), the pile and the
// discard top. None: the table has the keyboard but no stop is focused yet (at start, and
// after a deal), so the next Tab lands in the row.
enum class Stop : std::uint8_t { None, Row, Pile, Discard };

struct Focus {
    Stop stop = Stop::None;
    // The card of the row the focus is on, or comes back to when Tab returns to the row.
    int card = 0;
    friend constexpr bool operator==(Focus, Focus) = default;
};

enum class Action : std::uint8_t { None, LayCard, Draw };

struct Outcome {
    Focus focus;
    Action action = Action::None; // LayCard lays focus.card, as a click on it would
    bool handled = false;         // false: the key is none of the table's, the window's own
    friend constexpr bool operator==(Outcome, Outcome) = default;
};

// What `key` does with the focus at `focus` while the human's row shows `cards` cards.
Outcome press(Key key, Focus focus, int cards);

// Where a focus belongs once the row shows `cards` cards: after a move it stays in the row on
// the card now in that place, and an emptied row gives its stop up.
Focus settle(Focus focus, int cards);

// The label that shows a stop: a card of player1, yama or ba; none for Stop::None.
std::optional<Label> labelOf(Focus focus);

} // namespace zorbin::view::keyboard
