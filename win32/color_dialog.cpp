#include "win32/color_dialog.h"

#include "view/colour_keys.h"
#include "view/texts.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/focus_ring.h"
#include "win32/gdi_object.h"
#include "win32/utf16.h"

#include <algorithm>
#include <commctrl.h>
#include <optional>

namespace zorbin::win32 {

namespace {

constexpr INT_PTR kClosed = static_cast<INT_PTR>(ColourChoice::Closed);

bool isColourButton(int id) {
    return id >= ids::kColourButtonBase && id < ids::kColourButtonBase + 4;
}

// A button painted in its colour inside a single-line border; the focus ring inside the
// border shows the keyboard focus.
void paintColourButton(const DRAWITEMSTRUCT& item) {
    const int block = static_cast<int>(item.CtlID) - ids::kColourButtonBase;
    const UINT dpi = GetDpiForWindow(item.hwndItem);
    const int width = std::max(1, MulDiv(static_cast<int>(dpi), 1, kBaseDpi));
    RECT area = item.rcItem;
    fillSolid(item.hDC, area, colourRef(view::layout::kFrame));
    InflateRect(&area, -width, -width);
    fillSolid(item.hDC, area,
              colourRef(view::layout::kColourButtons[static_cast<std::size_t>(block)].back));
    if (item.itemState & ODS_FOCUS)
        drawFocusRing(item.hDC, area, dpi);
}

std::optional<view::colour_keys::Arrow> arrowOf(WPARAM key) {
    using view::colour_keys::Arrow;
    switch (key) {
    case VK_LEFT:
        return Arrow::Left;
    case VK_RIGHT:
        return Arrow::Right;
    case VK_UP:
        return Arrow::Up;
    case VK_DOWN:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

// The dialog manager would take a button's arrows as Tab and Shift+Tab; each button asks for
// them instead and moves the focus as the buttons lie on the screen, through the dialog, so
// that it keeps its own idea of the focused control.
LRESULT CALLBACK arrowProcedure(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                DWORD_PTR) {
    switch (message) {
    case WM_GETDLGCODE:
        return DefSubclassProc(button, message, w, l) | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (const auto arrow = arrowOf(w)) {
            const auto from =
                static_cast<ColourChoice>(GetDlgCtrlID(button) - ids::kColourButtonBase);
            const int to =
                ids::kColourButtonBase + static_cast<int>(view::colour_keys::after(from, *arrow));
            HWND dialog = GetParent(button);
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, to)),
                         TRUE);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(button, arrowProcedure, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(button, message, w, l);
}

} // namespace

ColorDialog::ColorDialog()
    : ModalDialog(view::layout::kColorClientWidth, view::layout::kColorClientHeight) {}

std::optional<ColourChoice> ColorDialog::choose(HWND owner) {
    const INT_PTR chosen = run(owner);
    if (chosen == -1)
        return std::nullopt;
    return chosen >= 0 && chosen < kClosed ? static_cast<ColourChoice>(chosen)
                                           : ColourChoice::Closed;
}

void ColorDialog::build() {
    SetWindowTextW(dialog, widen(view::text::kColorTitle).c_str());
    // Their names are what a screen reader says; they are not painted.
    for (int block = 0; block < 4; ++block)
        if (HWND button = control(L"BUTTON", widen(view::layout::kColourNames[block]),
                                  WS_TABSTOP | BS_OWNERDRAW, ids::kColourButtonBase + block))
            SetWindowSubclass(button, arrowProcedure, 0, 0);
    SetFocus(GetDlgItem(dialog, ids::kColourButtonBase));
}

void ColorDialog::place(UINT dpi) {
    for (int block = 0; block < 4; ++block)
        placeControl(ids::kColourButtonBase + block,
                     view::layout::kColourButtons[static_cast<std::size_t>(block)].geometry, dpi);
}

// Enter comes as IDOK, the dialog having no default button: it chooses the focused colour.
void ColorDialog::command(int id) {
    if (id == IDOK)
        id = GetDlgCtrlID(GetFocus());
    if (isColourButton(id))
        EndDialog(dialog, id - ids::kColourButtonBase);
}

void ColorDialog::closeBox() {
    EndDialog(dialog, kClosed);
}

bool ColorDialog::handle(UINT message, WPARAM, LPARAM l, INT_PTR& result) {
    if (message != WM_DRAWITEM)
        return false;
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
    if (!isColourButton(static_cast<int>(item.CtlID)))
        return false;
    paintColourButton(item);
    result = TRUE;
    return true;
}

} // namespace zorbin::win32
