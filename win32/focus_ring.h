#pragma once

#include <windows.h>

namespace zorbin::win32 {

// The focus ring of a stop or a button, drawn inside `area` (within its border): a dark band two
// pixels wide with a white line inside it, at the DPI's scale, which shows on the pale table
// and on every colour of card alike, as the Qt window's and the page's ring do; the system's
// dotted line of one device pixel all but vanishes at 150 % and 200 %.
void drawFocusRing(HDC dc, RECT area, UINT dpi);

} // namespace zorbin::win32
