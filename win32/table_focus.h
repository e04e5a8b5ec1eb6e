#pragma once

#include "view/focus_controller.h"
#include "win32/table_labels.h"

#include <windows.h>

namespace zorbin::win32 {

// The keyboard's focus among the table's stops, as view::FocusController keeps it, carried out
// on the windows: Windows' focus put on the stop's label (on the table itself while no stop has
// it), the stop Windows focused itself reported, and the focus settled once the rules have
// painted the row anew. It decides nothing the controller decides.
class TableFocus {
public:
    // `table` is made after the focus, and read at each call.
    TableFocus(const HWND& table, const TableLabels& labels) : window(table), shown(labels) {}

    view::keyboard::Focus current() const { return controller.focus(); }
    // A key pressed in the table or on a stop, with WM_KEYDOWN's wParam and lParam: the focus
    // goes where the controller says, and the first key the table takes shows the focus ring
    // from then on. The answer's action is the caller's to carry out; handled is false for a key
    // that is none of the table's.
    view::FocusController::Answer press(WPARAM virtualKey, LPARAM flags);
    // Where Windows put the focus itself, on the stop with this child window's id: a click, or
    // a reader's move.
    void stopFocused(int id);
    // A deal was asked for: the table has the keyboard, no stop has it.
    void dealt();
    // A slot of the human's row was shown or hidden: the focus settles on the next turn of the
    // message loop, once the rules have painted the whole row (kSettleFocus).
    void rowSlotShown(int slot, bool visible);
    void settle();
    // Back from a box or another program: the focus returns to its stop, not to the frame.
    void activated();
    // The ring has shown or hidden: the stops are drawn again.
    void repaintStops() const;

private:
    bool holdsFocus() const;
    void moveTo(const view::FocusController::Answer& answer);

    const HWND& window;
    const TableLabels& shown;
    view::FocusController controller;
    bool settling = false;
};

} // namespace zorbin::win32
