#include "win32/frame_placement.h"

#include "view/frame_placement.h"

#include <cmath>

namespace zorbin::win32 {

namespace {

// On whole pixels, the half a pixel of an odd difference to the left and above.
LONG along(LONG from, LONG to, LONG size) {
    const double start = view::frameStart(size, from, to - from, from, to - from);
    return static_cast<LONG>(std::floor(start));
}

} // namespace

POINT placeInWorkArea(const RECT& work, SIZE frame) {
    return {along(work.left, work.right, frame.cx), along(work.top, work.bottom, frame.cy)};
}

} // namespace zorbin::win32
