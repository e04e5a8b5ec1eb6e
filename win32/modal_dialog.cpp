#include "win32/modal_dialog.h"

#include "win32/dpi.h"

namespace zorbin::win32 {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// A dialog template with no controls, no menu and no title: each dialog makes its own.
struct alignas(DWORD) EmptyTemplate {
    DLGTEMPLATE head;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

} // namespace

INT_PTR ModalDialog::run(HWND owner) {
    EmptyTemplate blank{};
    blank.head.style = kStyle;
    blank.head.dwExtendedStyle = WS_EX_DLGMODALFRAME;
    auto* const instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    return DialogBoxIndirectParamW(instance, &blank.head, owner, procedure,
                                   reinterpret_cast<LPARAM>(this));
}

HWND ModalDialog::control(const wchar_t* type, const std::wstring& text, DWORD style, int id) {
    HWND made = CreateWindowExW(
        0, type, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)), nullptr);
    if (!made)
        controlNotMade = true;
    return made;
}

void ModalDialog::placeControl(int id, view::layout::Rect r, UINT dpi) {
    const RECT at = scaled(r, dpi);
    HWND child = GetDlgItem(dialog, id);
    SetWindowPos(child, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(child, WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts.of(view::layout::FontKind::Default)), FALSE);
}

bool ModalDialog::fit(UINT dpi) {
    const bool fontsMade = fonts.make(dpi);
    RECT bounds{0, 0, scaled(view::layout::px(width), dpi), scaled(view::layout::px(height), dpi)};
    AdjustWindowRectExForDpi(&bounds, kStyle, FALSE, WS_EX_DLGMODALFRAME, dpi);
    frame = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    SetWindowPos(dialog, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    place(dpi);
    return fontsMade;
}

void ModalDialog::centreOnOwner() {
    RECT owner;
    RECT self;
    GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
    GetWindowRect(dialog, &self);
    const int left = (owner.left + owner.right - (self.right - self.left)) / 2;
    const int top = (owner.top + owner.bottom - (self.bottom - self.top)) / 2;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool ModalDialog::handle(UINT, WPARAM, LPARAM, INT_PTR&) {
    return false;
}

INT_PTR CALLBACK ModalDialog::procedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<ModalDialog*>(l);
        self->dialog = dialog;
        SetWindowLongPtrW(dialog, DWLP_USER, l);
        self->build();
        if (self->controlNotMade || !self->fit(GetDpiForWindow(dialog))) {
            EndDialog(dialog, -1);
            return TRUE;
        }
        self->centreOnOwner();
        return TRUE;
    }
    auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self)
        return FALSE;
    INT_PTR result = 0;
    if (self->handle(message, w, l, result))
        return result;
    switch (message) {
    case WM_WINDOWPOSCHANGING: {
        // The dialog keeps its size. Under Wine a window manager's late answer to the first
        // map can carry the template's empty size back; it is refused here.
        auto* pos = reinterpret_cast<WINDOWPOS*>(l);
        if (self->frame.cx > 0 && !(pos->flags & SWP_NOSIZE)) {
            pos->cx = self->frame.cx;
            pos->cy = self->frame.cy;
        }
        return FALSE;
    }
    case WM_COMMAND:
        self->command(LOWORD(w));
        return TRUE;
    case WM_CLOSE:
        self->closeBox();
        return TRUE;
    case WM_DPICHANGED:
        // Where the new fonts cannot be made the controls keep the ones they had.
        self->fit(HIWORD(w));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace zorbin::win32
