#pragma once

#include <functional>

namespace zorbin::win32 {

// Dispatches the thread's messages, waiting for each without using the CPU, until `done` says
// so after one of them, or the program is told to quit. WM_QUIT is posted again for the loops
// outside this one. Returns false on quit.
bool pumpUntil(const std::function<bool()>& done);

} // namespace zorbin::win32
