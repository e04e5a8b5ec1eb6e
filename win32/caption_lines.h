#pragma once

#include <string>
#include <vector>
#include <windows.h>

namespace zorbin::win32 {

// Breaks a caption into the lines that fit `width` pixels in the font selected into `dc`: at
// blanks where it can, a word too long for a line at any letter.
std::vector<std::wstring> captionLines(HDC dc, const std::wstring& caption, int width);

// Draws the caption's lines one em apart, as tight as the designed face sets them, so that a
// card shows three lines; where they would still overflow `area`, closer, so that every line
// shows whole.
void drawCaption(HDC dc, const std::wstring& caption, const RECT& area, bool alignRight);

} // namespace zorbin::win32
