#include "window_driver.h"

#include <chrono>
#include <gtest/gtest.h>
#include <utility>

namespace zorbin::win32::test {

namespace {

// Long enough for a machine with every core busy; a wait that runs out is a fault.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(10);

LPARAM keyData(UINT key, bool up, bool alt) {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    LPARAM data = 1 | scan << 16;
    if (alt)
        data |= LPARAM{1} << 29;
    if (up)
        data |= LPARAM{3} << 30;
    return data;
}

struct Search {
    const std::wstring& className;
    const std::wstring& title;
    HWND found = nullptr;
};

BOOL CALLBACK addText(HWND child, LPARAM l) {
    *reinterpret_cast<std::wstring*>(l) += textOf(child) + L"\n";
    return TRUE;
}

BOOL CALLBACK matches(HWND window, LPARAM l) {
    auto& search = *reinterpret_cast<Search*>(l);
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    if (!IsWindowVisible(window) || search.className != name ||
        (!search.title.empty() && textOf(window) != search.title))
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

WindowDriver::WindowDriver(std::function<void(WindowDriver&)> steps)
    : underTest(GetCurrentThreadId()), thread([this, run = std::move(steps)] { run(*this); }) {}

WindowDriver::~WindowDriver() {
    thread.join();
}

bool WindowDriver::waitUntil(const std::string& what, const std::function<bool()>& done) const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "waited " << kPatience.count() << " s for " << what;
            PostThreadMessageW(underTest, WM_QUIT, kGaveUp, 0);
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

HWND WindowDriver::waitFor(const std::string& what, const std::function<HWND()>& find) const {
    HWND found = nullptr;
    waitUntil(what, [&] { return (found = find()) != nullptr; });
    return found;
}

HWND WindowDriver::topWindow(const std::wstring& className, const std::wstring& title) const {
    Search search{className, title};
    EnumThreadWindows(underTest, matches, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WindowDriver::focused() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(underTest, &info);
    return info.hwndFocus;
}

HWND WindowDriver::focusIn(HWND window) const {
    const HWND focus = focused();
    return focus && (focus == window || IsChild(window, focus)) ? focus : window;
}

void WindowDriver::press(HWND window, UINT key) const {
    const HWND to = focusIn(window);
    PostMessageW(to, WM_KEYDOWN, key, keyData(key, false, false));
    PostMessageW(to, WM_KEYUP, key, keyData(key, true, false));
}

void WindowDriver::pressWithAlt(HWND window, UINT key) const {
    const HWND to = focusIn(window);
    PostMessageW(to, WM_SYSKEYDOWN, key, keyData(key, false, true));
    PostMessageW(to, WM_SYSKEYUP, key, keyData(key, true, true));
}

std::wstring textOf(HWND window) {
    wchar_t text[1024];
    const int n = GetWindowTextW(window, text, 1024);
    return {text, static_cast<std::size_t>(n)};
}

std::wstring childTexts(HWND window) {
    std::wstring texts;
    EnumChildWindows(window, addText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

} // namespace zorbin::win32::test
