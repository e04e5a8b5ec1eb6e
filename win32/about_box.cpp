#include "win32/about_box.h"

#include "generated/version.h"
#include "view/texts.h"
#include "win32/dpi.h"
#include "win32/gdi_object.h"
#include "win32/utf16.h"

#include <string>

namespace zorbin::win32 {

namespace {

enum : int { kLblTitle = 101, kLblVersion, kLblDescription, kLblDisclaimer };

} // namespace

AboutBox::AboutBox()
    : ModalDialog(view::layout::kAboutClientWidth, view::layout::kAboutClientHeight) {}

AboutBox::~AboutBox() {
    if (icon)
        DestroyIcon(icon);
}

void AboutBox::build() {
    SetWindowTextW(dialog, widen(view::text::kAboutCaptionBeforeLoad).c_str());
    control(L"STATIC", L"ｱﾌﾟﾘｹｰｼｮﾝ ﾀｲﾄﾙ", SS_LEFT | SS_NOPREFIX, kLblTitle);
    control(L"STATIC", L"ﾊﾞｰｼﾞｮﾝ", SS_LEFT | SS_NOPREFIX, kLblVersion);
    control(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kLblDescription);
    control(L"STATIC", widen(view::text::kDisclaimer), SS_LEFT | SS_NOPREFIX, kLblDisclaimer);
    HWND ok = control(L"BUTTON", widen(view::text::kOk), WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
    SetFocus(ok);
    load();
}

void AboutBox::load() {
    const std::string title = view::text::kTitle;
    SetWindowTextW(dialog, widen(title + view::text::kAboutCaptionSuffix).c_str());
    const std::string shown =
        std::string(view::text::kVersionPrefix) + std::to_string(version::kMajor) + "." +
        std::to_string(version::kMinor) + "." + std::to_string(version::kRevision);
    SetDlgItemTextW(dialog, kLblVersion, widen(shown).c_str());
    SetDlgItemTextW(dialog, kLblTitle, widen(title).c_str());
    SetDlgItemTextW(dialog, kLblDescription, widen(view::text::kDescription).c_str());
}

void AboutBox::place(UINT newDpi) {
    namespace layout = view::layout;
    dpi = newDpi;
    placeControl(kLblTitle, layout::kLblTitle, dpi);
    placeControl(kLblVersion, layout::kLblVersion, dpi);
    placeControl(kLblDescription, layout::kLblDescription, dpi);
    placeControl(kLblDisclaimer, layout::kLblDisclaimer, dpi);
    placeControl(IDOK, layout::kCmdOK, dpi);
    if (icon)
        DestroyIcon(icon);
    // The 32 x 32 picture, drawn for the DPI of the monitor the box opens on.
    const int side = scaled(32, dpi);
    icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                         side, side, LR_DEFAULTCOLOR));
    InvalidateRect(dialog, nullptr, TRUE);
}

void AboutBox::command(int id) {
    if (id == IDOK || id == IDCANCEL)
        EndDialog(dialog, id);
}

// Line1(1) and Line1(0): a grey line over a white one, an etched separator; and the icon.
void AboutBox::paint(HDC dc) const {
    for (const auto& line : {view::layout::kLine1Grey, view::layout::kLine1White}) {
        const RECT r{scaled(line.from.x, dpi), scaled(line.from.y, dpi), scaled(line.to.x + 1, dpi),
                     scaled(line.from.y + line.width, dpi)};
        fillSolid(dc, r, colourRef(line.colour));
    }
    if (icon) {
        const RECT at = scaled(view::layout::kPicIcon, dpi);
        DrawIconEx(dc, at.left, at.top, icon, 0, 0, 0, nullptr, DI_NORMAL);
    }
}

bool AboutBox::handle(UINT message, WPARAM w, LPARAM, INT_PTR& result) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        paint(dc);
        EndPaint(dialog, &ps);
        result = TRUE;
        return true;
    }
    case WM_CTLCOLORSTATIC: {
        // The labels are the system's button text on the dialog's face, so that a high-contrast
        // theme shows them in its own colours.
        auto* const dc = reinterpret_cast<HDC>(w);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        result = reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        return true;
    }
    default:
        return false;
    }
}

} // namespace zorbin::win32
