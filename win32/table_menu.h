#pragma once

#include <windows.h>

namespace zorbin::win32 {

// The table's menu bar: ｽﾀｰﾄ, and ﾍﾙﾌﾟ with its About item, each a command by its id in
// control_ids.h. Owns the menu until the window made with it takes it over.
class TableMenu {
public:
    // made() is false if a part of it could not be made.
    TableMenu();
    ~TableMenu();
    TableMenu(const TableMenu&) = delete;
    TableMenu& operator=(const TableMenu&) = delete;

    bool made() const { return complete; }
    HMENU handle() const { return menu; }
    // The window made with it holds it now, and destroys it with itself.
    void takenOver() { menu = nullptr; }

private:
    HMENU menu = nullptr;
    bool complete = false;
};

} // namespace zorbin::win32
