#pragma once

#include <string>
#include <windows.h>
// Need the types of windows.h.
#include <objbase.h>
#include <oleauto.h>

namespace zorbin::win32 {

// Where the table's sentences for a screen reader go. The program speaks through UI
// Automation; the tests put a recorder in its place.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void say(const std::wstring& text) = 0;
};

// UI Automation's notification event, raised on the table window: NVDA and Narrator read it
// out without moving the focus. The call exists from Windows 10 1709 on and MinGW's import
// library lacks it, so it is looked up at run time; where it is missing nothing is said.
class UiaAnnouncer final : public Announcer {
public:
    explicit UiaAnnouncer(HWND table);
    void say(const std::wstring& text) override;

private:
    // The provider is an IRawElementProviderSimple; only its IUnknown side is used here.
    using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text,
                                               BSTR activity);

    HWND window;
    HostProvider hostProvider = nullptr;
    RaiseNotification raise = nullptr;
};

} // namespace zorbin::win32
