// The Windows program: the table window with the rules behind it.
#include "engine/random_source.h"
#include "view/texts.h"
#include "win32/fonts.h"
#include "win32/message_boxes.h"
#include "win32/program.h"
#include "win32/utf16.h"

#include <windows.h>
// Needs the types of windows.h.
#include <commctrl.h>
#include <objbase.h>

// The parameters are named as Windows' own header declares them.
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int nShowCmd) {
    using namespace zorbin;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // COM for the screen reader's side: the discard top's description is set through it.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Without a font that can show Japanese every text would be boxes: say so, and run on.
    if (!win32::hasJapaneseFont())
        win32::tableMessageBox(nullptr, win32::widen(view::text::kNoJapaneseFontWindows), MB_OK);

    ClockRandom random;
    return win32::runTable(hInstance, nShowCmd, random);
}
