#include "win32/program.h"

#include "engine/game.h"
#include "engine/module1.h"
#include "view/texts.h"
#include "win32/com_apartment.h"
#include "win32/fonts.h"
#include "win32/message_boxes.h"
#include "win32/message_loop.h"
#include "win32/table_window.h"
#include "win32/utf16.h"
#include "win32/win32_table.h"
#include "win32/window_not_made.h"

// Needs the types of windows.h.
#include <commctrl.h>

namespace zorbin::win32 {

int runTable(HINSTANCE instance, int show, RandomSource& random, int pause, Announcer* announcer) {
    Module1 state;
    TableWindow window(instance);
    if (!window.made()) {
        // The part that was made goes first: its end posts a quit, which would close the box.
        if (window.handle()) {
            DestroyWindow(window.handle());
            MSG quit{};
            PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        }
        sayNotMade();
        return 1;
    }
    UiaAnnouncer automation(window.handle());
    Win32Table table(window, announcer ? *announcer : automation, pause);
    Game game(state, table, random);
    window.setHandlers({.start = [&] { game.mnuStartClick(); },
                        .about = [&] { game.mnuHelpAboutClick(); },
                        .card = [&](int row, int index) { game.cardClick(rowOf(row), index); },
                        .yama = [&] { game.yamaClick(); },
                        .closing = [&] { table.windowClosing(); }});
    window.show(show);
    pumpUntil([] { return false; });
    // The loop has posted the quit again for the loops outside it; it ends here, with its code.
    MSG quit{};
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return static_cast<int>(quit.wParam);
}

int runProgram(HINSTANCE instance, int show) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const ComApartment com;
    if (!com.usable())
        tableMessageBox(nullptr, kNoCom, MB_OK);
    if (!hasJapaneseFont())
        tableMessageBox(nullptr, widen(view::text::kNoJapaneseFontWindows), MB_OK);
    ClockRandom random;
    return runTable(instance, show, random);
}

} // namespace zorbin::win32
