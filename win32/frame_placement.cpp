#include "win32/frame_placement.h"

#include <algorithm>

namespace zorbin::win32 {

namespace {

LONG centredOrAtStart(LONG from, LONG to, LONG size) {
    return std::max(from, from + (to - from - size) / 2);
}

} // namespace

POINT placeInWorkArea(const RECT& work, SIZE frame) {
    return {centredOrAtStart(work.left, work.right, frame.cx),
            centredOrAtStart(work.top, work.bottom, frame.cy)};
}

} // namespace zorbin::win32
