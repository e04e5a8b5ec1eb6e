#pragma once

#include <string>
#include <windows.h>

struct IAccPropServices;

namespace zorbin::win32 {

// A control's description for MSAA clients (and UI Automation's bridge from it), set beside
// what the standard proxy reports of the control, through oleacc's dynamic annotation. Needs
// COM on the thread; without it, or where oleacc has no annotation, nothing is set.
class AccessibleDescription {
public:
    AccessibleDescription() = default;
    ~AccessibleDescription();
    AccessibleDescription(const AccessibleDescription&) = delete;
    AccessibleDescription& operator=(const AccessibleDescription&) = delete;

    void set(HWND control, const std::wstring& text);
    const std::wstring& text() const { return described; }

private:
    IAccPropServices* services = nullptr;
    bool triedServices = false;
    std::wstring described;
};

} // namespace zorbin::win32
