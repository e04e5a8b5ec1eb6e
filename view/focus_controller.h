#pragma once

#include "engine/module1.h"
#include "engine/table.h"
#include "view/elements.h"
#include "view/keyboard.h"

#include <array>
#include <optional>

namespace zorbin::view {

// The table's keyboard focus, kept once for every window: the stop that holds it, the card of
// the row it comes back to, how many cards the row shows and whether the focus ring shows. A
// window reports what happens (a key, a label its toolkit focused, a slot of the human's row
// shown or hidden, a deal, a move painted) and draws the answer: its focus on the answer's
// label, or on the table itself for none, then the action, as a click on that label does it.
//
// What each key does is keyboard::press's, so that a key is added to the table there alone;
// the controller adds what holds for every key: a key held down does what it does once, and
// its repeats only move the focus, so that a held Enter lays one card.
//
// A deal (ｽﾀｰﾄ, Alt+S, with the game on or not) gives the keyboard back to the table and
// forgets the row's card: the next Tab lands on the first card, as at the first deal.
class FocusController {
public:
    struct Answer {
        keyboard::Focus focus;
        std::optional<Label> label; // the label that shows the focus; none: the table itself
        keyboard::Action action = keyboard::Action::None; // LayCard lays focus.card
        bool handled = true; // false: a key that is none of the table's, the window's own
        friend bool operator==(const Answer&, const Answer&) = default;
    };

    // A key pressed while the table has the keyboard; `repeat` when it is the keyboard's
    // auto-repeat of a key held down.
    Answer press(keyboard::Key key, bool repeat);
    // The window's toolkit put the focus on the label at `row` and `index` itself (a click, a
    // screen reader): the keys go on from there. A label that is no stop changes nothing.
    void focused(ElementRow row, int index);
    // The toolkit put the focus on the table itself: no stop has it, the row's card is kept.
    void tableFocused();
    // The human's row's slot 0..kRowSlots-1 was shown or hidden; the row's cards are its slots
    // shown from the left.
    void rowSlotShown(int slot, bool shown);
    // A deal was asked for: see the class's paragraph.
    Answer dealt();
    // The rules have painted a move, or the table has the keyboard back from a box: the focus
    // stays in the row on the card now in its place, and an emptied row gives its stop up.
    Answer moved();

    keyboard::Focus focus() const { return current; }
    int cards() const { return shownCards; }
    // The ring shows from the first key the table took, so that a mouse player's table looks
    // as designed.
    bool ringShows() const { return keysUsed; }

private:
    Answer answer(keyboard::Action action = keyboard::Action::None, bool handled = true) const;

    keyboard::Focus current;
    std::array<bool, kRowSlots> slotShown{};
    int shownCards = 0;
    bool keysUsed = false;
};

} // namespace zorbin::view
