/*
 * Builds the menu bar and frees it again unless takenOver has cleared the handle.
 */
#include "win32/table_menu.h"

#include "view/texts.h"
#include "win32/control_ids.h"
#include "win32/utf16.h"

namespace zorbin::win32 {

TableMenu::TableMenu() : menu(CreateMenu()) {
    HMENU help = CreatePopupMenu();
    const bool filled =
        menu && help &&
        AppendMenuW(help, MF_STRING, ids::kMnuHelpAbout,
                    widen(view::text::kMnuHelpAbout).c_str()) &&
        AppendMenuW(menu, MF_STRING, ids::kMnuStart, widen(view::text::kMnuStart).c_str());
    // Once appended, the popup is the menu's and goes with it.
    complete = filled && AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(help),
                                     widen(view::text::kMnuHelp).c_str());
    // A popup that was never attached has no owner, so it is freed here; the bar itself is left to
    // the destructor.
    if (!complete && help)
        DestroyMenu(help);
}

TableMenu::~TableMenu() {
    if (menu)
        DestroyMenu(menu);
}

} // namespace zorbin::win32
