#pragma once

#include "engine/table.h"
#include "view/keyboard.h"
#include "win32/fonts.h"
#include "win32/label_window.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <windows.h>

namespace zorbin::win32 {

// The table window: the menu, the four rows of 25 card slots, the seat captions, scores and
// call marks, the discard top, the pile and the turn labels, laid out as designed and scaled
// for the monitor it is on. It holds no game rule: it reports clicks, each posted to its own
// queue first so that a handler that waits runs from the message loop, and shows what it is
// told. Its keys follow view::keyboard: Enter or Space on a stop is posted as the click on it.
class TableWindow {
public:
    struct Handlers {
        std::function<void()> start;
        std::function<void()> about;
        std::function<void(int row, int index)> card;
        std::function<void()> yama;
        // The window is closing: whatever waits inside it must stop.
        std::function<void()> closing;
    };

    // made() is false if the window or one of its labels could not be made.
    explicit TableWindow(HINSTANCE instance);
    ~TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    void setHandlers(Handlers handlers) { on = std::move(handlers); }
    bool made() const { return complete; }
    // The label an element names, or none for an index outside its array.
    LabelWindow* label(Label label) const;
    HWND handle() const { return window; }
    // Centred on the work area of its monitor, its top-left kept inside it, then shown.
    void show(int how);
    void setBusy(bool waiting);

    // The human's row may show another number of cards: the focus settles on the next turn of
    // the message loop, once the rules have painted the whole row.
    void rowChanged();
    view::keyboard::Focus keyboardFocus() const { return focus; }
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
    // WM_COMMAND: a menu item, or a stop's button clicked.
    void command(WPARAM w, LPARAM l);
    void buildMenu();
    void buildTable();
    void placeAll();
    void labelClicked(int id);
    bool key(view::keyboard::Key pressed);
    bool key(WPARAM virtualKey);
    void focusOn(view::keyboard::Focus wanted);
    void stopFocused(int id);
    void settleFocus();
    bool holdsFocus() const;
    int cardsInRow() const;
    void changeUiState(WPARAM w);
    LabelWindow* labelOfId(int id) const;
    // The frame's size for a client area of the designed size at `dpi`.
    static SIZE frameSize(UINT dpi);

    HWND window = nullptr;
    HMENU menu = nullptr;
    HBRUSH background = nullptr;
    FontSet fonts;
    UINT dpi = 96;
    bool busy = false;
    bool complete = false;
    bool settling = false;
    bool restPosted = false;
    // The UI state's UISF_HIDEFOCUS, kept here as well: not every Windows (nor Wine) keeps it
    // for a top-level window that is no dialog.
    bool focusHidden = false;
    view::keyboard::Focus focus;
    Handlers on;
    std::function<void()> atRest;
    std::vector<std::unique_ptr<LabelWindow>> labels; // as view::kLabelEntries
};

} // namespace zorbin::win32
