#pragma once

#include "engine/table.h"
#include "win32/focus_cues.h"
#include "win32/label_window.h"
#include "win32/table_events.h"
#include "win32/table_focus.h"
#include "win32/table_frame.h"
#include "win32/table_labels.h"
#include "win32/table_menu.h"

#include <functional>
#include <optional>
#include <string>
#include <windows.h>

namespace zorbin::win32 {

// The table window: the menu, the four rows of 25 card slots, the seat captions, scores and
// call marks, the discard top, the pile and the turn labels, laid out as designed and scaled
// for the monitor it is on. It holds no game rule: it hands each message to the part whose job
// it is, reports what the player does through TableEvents and shows what it is told. Its keys
// go as view::FocusController answers: Enter or Space on a stop is the click on it.
class TableWindow {
public:
    using Handlers = TableEvents::Handlers;

    // made() is false if the window, its menu, one of its labels or their fonts could not be
    // made.
    explicit TableWindow(HINSTANCE instance);
    ~TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    void setHandlers(Handlers handlers) { events.setHandlers(std::move(handlers)); }
    bool made() const { return complete; }
    // The label an element names, or none for an index outside its array.
    LabelWindow* label(Label label) const { return labels.label(label); }
    HWND handle() const { return window; }
    // Centred on the work area of its monitor, its top-left kept inside it, then shown.
    void show(int how) { frame.show(how); }
    void setBusy(bool waiting);

    // A slot of the human's row was shown or hidden: the focus settles on the next turn of the
    // message loop, once the rules have painted the whole row.
    void rowSlotShown(int slot, bool visible) { focus.rowSlotShown(slot, visible); }
    view::keyboard::Focus keyboardFocus() const { return focus.current(); }
    // `rest` runs once on the next turn of the message loop after each call to restSoon().
    void setRestHandler(std::function<void()> rest) { atRest = std::move(rest); }
    void restSoon();
    // The discard top's description for screen readers.
    void describeDiscard(const std::wstring& text) const;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    // Each gives what a message it handles returns, or nothing for DefWindowProc to take.
    std::optional<LRESULT> handleGame(UINT message, WPARAM w, LPARAM l);
    std::optional<LRESULT> handleKeyboard(UINT message, WPARAM w, LPARAM l);
    std::optional<LRESULT> handleFrame(UINT message, WPARAM w, LPARAM l);
    // WM_COMMAND: a menu item, or a stop or a label clicked.
    void command(WPARAM w, LPARAM l);
    // A key of the table's (WM_KEYDOWN's wParam and lParam), its action the click on the stop
    // it is pressed on.
    bool key(WPARAM virtualKey, LPARAM flags);

    HWND window = nullptr;
    TableMenu menu;
    TableLabels labels;
    TableFrame frame{window};
    FocusCues cues;
    TableFocus focus{window, labels};
    TableEvents events{window};
    bool busy = false;
    bool complete = false;
    bool restPosted = false;
    std::function<void()> atRest;
};

} // namespace zorbin::win32
