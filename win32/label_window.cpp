#include "win32/label_window.h"

#include "win32/caption_lines.h"
#include "win32/dpi.h"
#include "win32/focus_ring.h"
#include "win32/gdi_object.h"
#include "win32/table_messages.h"
#include "win32/utf16.h"

#include <algorithm>
#include <commctrl.h>
#include <windowsx.h>

namespace zorbin::win32 {

namespace {

constexpr wchar_t kClassName[] = L"ZorbinLabel";

COLORREF startColour(const view::layout::LabelLayout& look) {
    switch (look.textKind) {
    case view::layout::TextColour::Fixed:
        break;
    case view::layout::TextColour::SystemLabel:
    case view::layout::TextColour::SystemWindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    }
    return colourRef(look.text);
}

} // namespace

bool LabelWindow::isStop(view::ElementRow row) {
    return row == view::ElementRow::player1 || row == view::ElementRow::yama ||
           row == view::ElementRow::ba;
}

bool LabelWindow::registerClass(HINSTANCE instance) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = kClassName;
    // Every table window of the process registers it; the first one's stays.
    return RegisterClassExW(&type) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

LabelWindow::LabelWindow(HWND table, int id, const view::LabelEntry& entry)
    : what(entry), caption(entry.look.caption), shownCaption(widen(entry.look.caption)),
      back(colourRef(entry.look.back)), fore(startColour(entry.look)), border(entry.look.border),
      alignRight(entry.look.alignRight), fontKind(entry.look.font) {
    auto* const instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(table, GWLP_HINSTANCE));
    const bool stop = isStop(entry.row);
    const DWORD style =
        WS_CHILD | WS_CLIPSIBLINGS | (stop ? static_cast<DWORD>(WS_TABSTOP | BS_OWNERDRAW) : 0);
    window = CreateWindowExW(0, stop ? WC_BUTTONW : kClassName, L"", style, 0, 0, 0, 0, table,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
    if (!window)
        return;
    if (stop)
        SetWindowSubclass(window, stopProcedure, 0, 0);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    renameForReaders();
    if (entry.look.visible)
        setVisible(true);
}

void LabelWindow::setCaption(std::string_view utf8) {
    if (utf8 == caption)
        return;
    caption = utf8;
    shownCaption = widen(utf8);
    renameForReaders();
    repaint();
}

void LabelWindow::setBackColour(Rgb colour) {
    if (colourRef(colour) == back)
        return;
    back = colourRef(colour);
    repaint();
}

void LabelWindow::setTextColour(Rgb colour) {
    if (colourRef(colour) == fore)
        return;
    fore = colourRef(colour);
    repaint();
}

void LabelWindow::setVisible(bool visible) {
    ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

void LabelWindow::setShownCard(CardId card) {
    if (shownCard == card)
        return;
    shownCard = card;
    renameForReaders();
}

void LabelWindow::place(UINT newDpi, const FontSet& fonts) {
    dpi = newDpi;
    font = fonts.of(fontKind);
    const RECT r = scaled(what.look.geometry, dpi);
    SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    repaint();
}

void LabelWindow::renameForReaders() {
    SetWindowTextW(window, widen(view::readerName(what, caption, shownCard)).c_str());
}

// The border lies on whole device pixels, as many on each side as the scale has (one at 100 %,
// two at 150 % and 200 %); the caption sits inside it, a pixel from its left side, wrapping
// within the label.
void LabelWindow::paint(HDC dc, RECT area) const {
    if (border) {
        fillSolid(dc, area, colourRef(view::layout::kFrame));
        const int width = std::max(1, MulDiv(static_cast<int>(dpi), 1, kBaseDpi));
        InflateRect(&area, -width, -width);
    }
    fillSolid(dc, area, back);
    if (border)
        area.left += scaled(1, dpi);
    if (shownCaption.empty())
        return;
    const HGDIOBJ before = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, fore);
    drawCaption(dc, shownCaption, area, alignRight);
    SelectObject(dc, before);
}

// The focus ring, inside the border, shows only once the keyboard has been used
// in the window (the table's UI state says so), so that a click leaves none.
void LabelWindow::draw(const DRAWITEMSTRUCT& item) const {
    paint(item.hDC, item.rcItem);
    const auto uiState =
        static_cast<UINT>(SendMessageW(GetParent(item.hwndItem), WM_QUERYUISTATE, 0, 0));
    if (!(item.itemState & ODS_FOCUS) || (item.itemState & ODS_NOFOCUSRECT) ||
        (uiState & UISF_HIDEFOCUS))
        return;
    RECT ring = item.rcItem;
    if (border) {
        const int width = std::max(1, MulDiv(static_cast<int>(dpi), 1, kBaseDpi));
        InflateRect(&ring, -width, -width);
    }
    drawFocusRing(item.hDC, ring, dpi);
}

LRESULT CALLBACK LabelWindow::stopProcedure(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                            DWORD_PTR) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_DRAWITEM
    case WM_KEYDOWN:
        if (SendMessageW(GetParent(window), messages::kStopKey, w, l))
            return 0;
        break;
    case WM_SETFOCUS:
        SendMessageW(GetParent(window), messages::kStopFocused,
                     static_cast<WPARAM>(GetDlgCtrlID(window)), 0);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, stopProcedure, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, w, l);
}

LRESULT CALLBACK LabelWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<LabelWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, w, l);
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT area;
        GetClientRect(window, &area);
        self->paint(dc, area);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        self->pressed = true;
        SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        const bool wasPressed = self->pressed;
        self->pressed = false;
        ReleaseCapture();
        RECT inside;
        GetClientRect(window, &inside);
        const POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
        if (wasPressed && PtInRect(&inside, at))
            SendMessageW(GetParent(window), WM_COMMAND,
                         MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                         reinterpret_cast<LPARAM>(window));
        return 0;
    }
    case WM_CAPTURECHANGED:
        self->pressed = false;
        return 0;
    default:
        return DefWindowProcW(window, message, w, l);
    }
}

} // namespace zorbin::win32
