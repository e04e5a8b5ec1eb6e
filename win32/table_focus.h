#pragma once

#include "view/keyboard.h"
#include "win32/table_labels.h"

#include <windows.h>

namespace zorbin::win32 {

// The keyboard's focus among the table's stops, view::keyboard's model carried out on the
// windows: Windows' focus put on the stop's label (on the table itself while no stop has it),
// the stop Windows focused itself noted, and the focus settled once the rules have painted the
// row anew. It decides nothing the model decides.
class TableFocus {
public:
    // `table` is made after the focus, and read at each call.
    TableFocus(const HWND& table, const TableLabels& labels) : window(table), shown(labels) {}

    view::keyboard::Focus current() const { return focus; }
    // A key pressed in the table or on a stop: the focus goes where the model says, and the
    // first key the table takes shows the focus ring from then on. The outcome's action is the
    // caller's to carry out; handled is false for a key that is none of the table's.
    view::keyboard::Outcome press(WPARAM virtualKey);
    // Where Windows put the focus itself, on the stop with this child window's id: a click, or
    // a reader's move.
    void stopFocused(int id);
    // A new deal: the table has the keyboard, no stop has it, the next Tab goes to the row.
    void dealt();
    // The human's row may show another number of cards: the focus settles on the next turn of
    // the message loop, once the rules have painted the whole row (kSettleFocus).
    void rowChanged();
    void settle();
    // Back from a box or another program: the focus returns to its stop, not to the frame.
    void activated();
    // The ring has shown or hidden: the stops are drawn again.
    void repaintStops() const;

private:
    bool holdsFocus() const;
    void moveTo(view::keyboard::Focus wanted);

    const HWND& window;
    const TableLabels& shown;
    view::keyboard::Focus focus;
    bool settling = false;
};

} // namespace zorbin::win32
