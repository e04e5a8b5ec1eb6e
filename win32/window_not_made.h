#pragma once

#include <windows.h>

namespace zorbin::win32 {

// What the program says when Windows could not make one of its windows (the table, a label,
// a box or a dialog) or the fonts they are drawn in, in Japanese and in English as its other
// start-up messages are.
extern const wchar_t* const kWindowNotMade;
// What it says when the computer players' pause could not set its timer, without which the
// pause would wait for input that may never come.
extern const wchar_t* const kTimerNotMade;

// Says `what` in a box of its own.
void sayNotMade(const wchar_t* what = kWindowNotMade);
// Says `what`, then ends every loop with status 1: the program cannot be played without it.
void endForNotMade(const wchar_t* what = kWindowNotMade);

} // namespace zorbin::win32
