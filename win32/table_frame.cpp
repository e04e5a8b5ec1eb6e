/*
 * Sizes, centres and shows the table's frame, working outward from the designed client area at the
 * DPI held in current. dpiChanged updates that DPI and takes over the rectangle it is given.
 */
#include "win32/table_frame.h"

#include "view/table_layout.h"
#include "win32/dpi.h"
#include "win32/frame_placement.h"

#include <optional>

namespace zorbin::win32 {

namespace {

std::optional<RECT> workAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return std::nullopt;
    return monitor.rcWork;
}

} // namespace

SIZE TableFrame::frameSize(UINT forDpi) {
    RECT frame{0, 0, scaled(view::layout::px(view::layout::kClientWidth), forDpi),
               scaled(view::layout::px(view::layout::kClientHeight), forDpi)};
    // TRUE reserves room for a menu bar of one line.
    AdjustWindowRectExForDpi(&frame, kStyle, TRUE, 0, forDpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void TableFrame::show(int how) {
    // The work area and position are read before the resize below, which also moves the window to
    // 0,0 and could change its monitor.
    const std::optional<RECT> work = workAreaOf(window);
    RECT placed;
    GetWindowRect(window, &placed);
    SIZE size = frameSize(current);
    // The menu bar wraps onto a second line in a narrow frame, which the estimate above misses.
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(window, &client);
    // A client area that should be 600 high but came out at 580 adds 20 to the frame's height.
    size.cy += scaled(view::layout::px(view::layout::kClientHeight), current) - client.bottom;
    const POINT at = work ? placeInWorkArea(*work, size) : POINT{placed.left, placed.top};
    SetWindowPos(window, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, how);
    UpdateWindow(window);
}

void TableFrame::dpiChanged(UINT newDpi, const RECT& suggested) {
    current = newDpi;
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace zorbin::win32
