#pragma once

#include <windows.h>

namespace zorbin::win32 {

// What the program says when Windows could not make one of its windows (the table, a label,
// a box or a dialog), in Japanese and in English as its other start-up messages are.
extern const wchar_t* const kWindowNotMade;

// Says so in a box of its own.
void sayWindowNotMade();
// Says so, then ends every loop with status 1: the program cannot be played without the
// window.
void endForWindowNotMade();

} // namespace zorbin::win32
