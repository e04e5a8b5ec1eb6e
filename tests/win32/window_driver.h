#pragma once

#include <functional>
#include <string>
#include <thread>
#include <windows.h>

namespace zorbin::win32::test {

// A second thread that drives the windows of the thread that made it, while that thread sits
// in a modal box or in the program's own loop. It waits for windows by polling them against a
// generous deadline, never by a fixed sleep, and types into them by posting the messages a key
// press makes. A wait that runs out is a test failure, and the thread under test is then told
// to quit, so that its loops end and the test reports instead of hanging.
class WindowDriver {
public:
    // The quit status posted when a wait runs out.
    static constexpr int kGaveUp = 99;

    explicit WindowDriver(std::function<void(WindowDriver&)> steps);
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // Polls `find` until it gives a window; nullptr once the deadline has passed.
    HWND waitFor(const std::string& what, const std::function<HWND()>& find) const;
    // Polls `done` until it holds; false once the deadline has passed.
    bool waitUntil(const std::string& what, const std::function<bool()>& done) const;

    // The visible top-level window of the thread under test of this class (and title), if any.
    HWND topWindow(const std::wstring& className, const std::wstring& title = {}) const;
    // A key pressed and released in `window`, or in its control with the keyboard focus.
    void press(HWND window, UINT key) const;
    // The same with Alt held, as the menu bar's mnemonics take it.
    void pressWithAlt(HWND window, UINT key) const;
    // The window with the keyboard focus in the thread under test.
    HWND focused() const;

private:
    HWND focusIn(HWND window) const;

    DWORD underTest;
    std::thread thread;
};

// A window's text, read from another thread.
std::wstring textOf(HWND window);
// The texts of a window's children, a line each: what a box says.
std::wstring childTexts(HWND window);

} // namespace zorbin::win32::test
