#pragma once

#include <windows.h>

namespace zorbin::win32 {

// The top-left corner for a frame of `frame`'s size in the work area `work`: centred on each
// axis where it fits; where it does not, at the work area's left or top edge, so that the title
// bar and the system menu stay on the screen and the window can still be moved.
POINT placeInWorkArea(const RECT& work, SIZE frame);

} // namespace zorbin::win32
