#pragma once

#include "view/table_layout.h"

#include <windows.h>

// The layout is in logical pixels at 96 dots per inch; a window that is aware of its monitor's
// DPI draws them at that monitor's scale.
namespace zorbin::win32 {

inline constexpr int kBaseDpi = 96;

inline int scaled(int logical, UINT dpi) {
    return MulDiv(logical, static_cast<int>(dpi), kBaseDpi);
}

// Edges are scaled, not sizes, so that neighbours that meet in the layout still meet.
inline RECT scaled(view::layout::Rect r, UINT dpi) {
    return {scaled(r.left, dpi), scaled(r.top, dpi), scaled(r.left + r.width, dpi),
            scaled(r.top + r.height, dpi)};
}

inline COLORREF colourRef(Rgb rgb) {
    return RGB(rgb.r, rgb.g, rgb.b);
}

} // namespace zorbin::win32
