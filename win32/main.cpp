// The Windows program: the table window with the rules behind it.
#include "engine/game.h"
#include "engine/module1.h"
#include "engine/random_source.h"
#include "view/texts.h"
#include "win32/fonts.h"
#include "win32/message_boxes.h"
#include "win32/message_loop.h"
#include "win32/table_window.h"
#include "win32/utf16.h"
#include "win32/win32_table.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    using namespace zorbin;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Without a font that can show Japanese every text would be boxes: say so, and run on.
    if (!win32::hasJapaneseFont())
        win32::tableMessageBox(nullptr, win32::widen(view::text::kNoJapaneseFontWindows), MB_OK);

    Module1 state;
    ClockRandom random;
    win32::TableWindow window(instance);
    win32::Win32Table table(window);
    Game game(state, table, random);
    window.setHandlers({.start = [&] { game.mnuStartClick(); },
                        .about = [&] { game.mnuHelpAboutClick(); },
                        .card = [&](int row, int index) { game.cardClick(rowOf(row), index); },
                        .yama = [&] { game.yamaClick(); },
                        .closing = [&] { table.windowClosing(); }});
    window.show(show);
    win32::pumpUntil([] { return false; });
    return 0;
}
