#pragma once

#include <windows.h>

namespace zorbin::win32 {

// The table's frame on the screen: the size that gives the client area its designed size at
// the DPI of the monitor it is on, its place on that monitor's work area, and that DPI as it
// changes.
class TableFrame {
public:
    // A resizable frame with system menu, minimise and close, but no maximise button.
    static constexpr DWORD kStyle =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;

    // `table` is made after the frame, and read at each call.
    explicit TableFrame(const HWND& table) : window(table) {}

    UINT dpi() const { return current; }
    // The window is made: the DPI of its monitor.
    void windowMade() { current = GetDpiForWindow(window); }
    // Sized as designed, centred on the work area of its monitor with its top-left kept inside
    // it, then shown. Where Windows cannot say what the work area is, the frame stays where
    // Windows put it, on the screen: the table plays as well, only not centred.
    void show(int how);
    // WM_DPICHANGED: the frame Windows suggests for `newDpi` taken.
    void dpiChanged(UINT newDpi, const RECT& suggested);

private:
    // The frame's size for a client area of the designed size at `dpi`.
    static SIZE frameSize(UINT dpi);

    const HWND& window;
    UINT current = 96;
};

} // namespace zorbin::win32
