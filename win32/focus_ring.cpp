#include "win32/focus_ring.h"

#include "win32/dpi.h"
#include "win32/gdi_object.h"

#include <algorithm>

namespace zorbin::win32 {

namespace {

// A frame `width` device pixels wide along the inside of `area`.
void frame(HDC dc, const RECT& area, int width, COLORREF colour) {
    const int across = std::min(width, static_cast<int>((area.bottom - area.top) / 2));
    const int down = std::min(width, static_cast<int>((area.right - area.left) / 2));
    fillSolid(dc, {area.left, area.top, area.right, area.top + across}, colour);
    fillSolid(dc, {area.left, area.bottom - across, area.right, area.bottom}, colour);
    fillSolid(dc, {area.left, area.top, area.left + down, area.bottom}, colour);
    fillSolid(dc, {area.right - down, area.top, area.right, area.bottom}, colour);
}

} // namespace

void drawFocusRing(HDC dc, RECT area, UINT dpi) {
    const int band = std::max(2, scaled(2, dpi));
    frame(dc, area, band, RGB(0, 0, 0));
    InflateRect(&area, -band, -band);
    frame(dc, area, std::max(1, scaled(1, dpi)), RGB(255, 255, 255));
}

} // namespace zorbin::win32
