/*
 * Folds key presses, toolkit focus reports, deals and painted moves into one focus value. Slot
 * changes must be reported before moved(), which settles the focus against their count.
 */
#include "view/focus_controller.h"

#include <algorithm>

namespace zorbin::view {

using keyboard::Action;
using keyboard::Stop;

FocusController::Answer FocusController::answer(Action action, bool handled) const {
    return {current, keyboard::labelOf(current), action, handled};
}

FocusController::Answer FocusController::press(keyboard::Key key, bool repeat) {
    const keyboard::Outcome outcome = keyboard::press(key, current, shownCards);
    // A key the table does not take leaves focus and ring as they were.
    if (!outcome.handled)
        return answer(Action::None, false);
    keysUsed = true;
    current = outcome.focus;
    return answer(repeat ? Action::None : outcome.action);
}

void FocusController::focused(ElementRow row, int index) {
    switch (row) {
    case ElementRow::player1:
        current = {Stop::Row, index};
        break;
    case ElementRow::yama:
        // Only the stop changes, so the row's card is kept for the return.
        current.stop = Stop::Pile;
        break;
    case ElementRow::ba:
        current.stop = Stop::Discard;
        break;
    default:
        break;
    }
}

void FocusController::tableFocused() {
    current.stop = Stop::None;
}

void FocusController::rowSlotShown(int slot, bool shown) {
    slotShown[static_cast<std::size_t>(slot)] = shown;
    // The first hidden slot ends the count: slots 0, 1 and 3 shown give 2.
    shownCards =
        static_cast<int>(std::find(slotShown.begin(), slotShown.end(), false) - slotShown.begin());
}

FocusController::Answer FocusController::dealt() {
    // keysUsed is kept, so a ring already showing stays.
    current = {};
    return answer();
}

FocusController::Answer FocusController::moved() {
    current = keyboard::settle(current, shownCards);
    return answer();
}

} // namespace zorbin::view
