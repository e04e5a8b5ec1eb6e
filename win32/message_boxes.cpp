#include "win32/message_boxes.h"

#include "view/texts.h"
#include "win32/utf16.h"

namespace zorbin::win32 {

namespace {

HHOOK captioning = nullptr;

// Renames the buttons of the box the moment it is activated, before it is first painted.
LRESULT CALLBACK captionButtons(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE) {
        auto* const box = reinterpret_cast<HWND>(w);
        SetDlgItemTextW(box, IDOK, widen(view::text::kOk).c_str());
        SetDlgItemTextW(box, IDYES, widen(view::text::kYes).c_str());
        SetDlgItemTextW(box, IDNO, widen(view::text::kNo).c_str());
        UnhookWindowsHookEx(captioning);
        captioning = nullptr;
        return 0;
    }
    return CallNextHookEx(captioning, code, w, l);
}

} // namespace

int tableMessageBox(HWND owner, const std::wstring& text, UINT type) {
    captioning = SetWindowsHookExW(WH_CBT, captionButtons, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, text.c_str(), widen(view::text::kTitle).c_str(), type);
    if (captioning) {
        UnhookWindowsHookEx(captioning);
        captioning = nullptr;
    }
    return answer;
}

} // namespace zorbin::win32
