#pragma once

#include "view/table_layout.h"
#include "win32/fonts.h"

#include <string>
#include <windows.h>

namespace zorbin::win32 {

// A fixed dialog of the designed client size, owned by the table and centred on it, run
// modally by Windows' own dialog loop (the owner takes no input meanwhile, Tab moves between
// the buttons). It has no maximise or minimise button and no task-bar button. Subclasses make
// their controls and place them for the dialog's DPI.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    // Returns what the dialog ended with (EndDialog's result), or -1 if it, one of its
    // controls or its fonts could not be made.
    INT_PTR run(HWND owner);

protected:
    // The client size in twips.
    ModalDialog(int clientWidth, int clientHeight) : width(clientWidth), height(clientHeight) {}
    virtual void build() = 0;
    // Places every control for `dpi`; `fonts` are made for it.
    virtual void place(UINT dpi) = 0;
    // WM_COMMAND from a control or from the dialog's keys (IDOK on Enter, IDCANCEL on Esc).
    virtual void command(int id) = 0;
    // The close box; ends the dialog with `closed` unless a subclass says otherwise.
    virtual void closeBox() { EndDialog(dialog, IDCANCEL); }
    // Messages a subclass handles beyond these; return true when handled, with `result`.
    virtual bool handle(UINT message, WPARAM w, LPARAM l, INT_PTR& result);

    HWND control(const wchar_t* type, const std::wstring& text, DWORD style, int id);
    void placeControl(int id, view::layout::Rect r, UINT dpi);

    HWND dialog = nullptr;
    FontSet fonts;

private:
    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM w, LPARAM l);
    // Sizes and places it for `dpi`; false where its fonts could not be made for it.
    bool fit(UINT dpi);
    void centreOnOwner();

    int width;
    int height;
    bool controlNotMade = false;
    SIZE frame{}; // the frame's size at the DPI it was last fitted for
};

} // namespace zorbin::win32
