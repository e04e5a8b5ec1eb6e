#pragma once

#include "engine/table.h"

#include <functional>
#include <utility>
#include <windows.h>

namespace zorbin::win32 {

// What the table reports to the rules: the menu's commands, a click on a card of a row or on
// the pile, and its closing. A click reaches the table inside the call that made it (a
// button's or a label's notification, a reader's Press, a key) and waits in the queue once, as
// the label clicked, so that a handler that waits in a loop of its own (a box, the pause) runs
// from the message loop. The menu's commands come posted by Windows already, and run at once.
class TableEvents {
public:
    struct Handlers {
        std::function<void()> start;
        std::function<void()> about;
        std::function<void(int row, int index)> card;
        std::function<void()> yama;
        // The window is closing: whatever waits inside it must stop.
        std::function<void()> closing;
    };

    // `table` is made after the events, and read at each call.
    explicit TableEvents(const HWND& table) : window(table) {}

    void setHandlers(Handlers handlers) { on = std::move(handlers); }
    // The child window with this id was clicked.
    void clicked(int id) const;
    // `label` was clicked. Every card row reports its clicks, and the pile; the rules decide
    // which of them count.
    void post(Label label) const;
    // messages::kClicked taken: the handler of the label it carries runs.
    void take(WPARAM w, LPARAM l) const;
    void start() const;
    void about() const;
    void closing() const;

private:
    const HWND& window;
    Handlers on;
};

} // namespace zorbin::win32
