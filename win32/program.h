#pragma once

#include "engine/random_source.h"
#include "win32/announcer.h"

#include <windows.h>

namespace zorbin::win32 {

// The whole run of the program: the table window with the rules behind it, from its first
// showing until it closes or the program is told to quit. Returns the exit status that the
// quit carried, or 1 if a window could not be made. pause: the computer players' pause in
// milliseconds. announcer: where the sentences for a screen reader go; UI Automation's
// notifications when none is given.
int runTable(HINSTANCE instance, int show, RandomSource& random, int pause = 1000,
             Announcer* announcer = nullptr);

// zorbin.exe from its start to its end: the common controls and COM set up, then runTable on
// the clock's random source. Where no font can show Japanese, or COM cannot be had, it says so
// first and plays on: the captions would be boxes, or a screen reader would miss what the table
// tells it, but the game can still be played.
int runProgram(HINSTANCE instance, int show);

} // namespace zorbin::win32
