#pragma once

#include <windows.h>

namespace zorbin::win32::test {

// While it lives, the test program's own calls to `function` of `dll` go to `standIn`: the
// function's entry in the program's import table is swapped. The window's code, linked into
// the program, meets a Windows that refuses the call, as one short of memory or handles would;
// Windows' own DLLs call through tables of their own and are left alone.
class ImportSwap {
public:
    ImportSwap(const char* dll, const char* function, const void* standIn);
    ~ImportSwap();
    ImportSwap(const ImportSwap&) = delete;
    ImportSwap& operator=(const ImportSwap&) = delete;

    // False where the program imports no such function: nothing was swapped.
    bool swapped() const { return slot != nullptr; }

private:
    void write(void* to) const;

    void** slot = nullptr;
    void* original = nullptr;
};

} // namespace zorbin::win32::test
