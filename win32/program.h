#pragma once

#include "engine/random_source.h"

#include <windows.h>

namespace zorbin::win32 {

// The whole run of the program: the table window with the rules behind it, from its first
// showing until it closes or the program is told to quit. Returns the exit status that the
// quit carried. pause: the computer players' pause in milliseconds.
int runTable(HINSTANCE instance, int show, RandomSource& random, int pause = 1000);

} // namespace zorbin::win32
