#pragma once

#include <windows.h>

namespace zorbin::win32::test {

// A function the program imports from `dll`, and what to call in its place.
struct Import {
    const char* dll;
    const char* function;
    const void* standIn;
};

// Stand-ins that fail as a Windows short of memory or handles would.
extern const Import kRefusedFont;     // CreateFontIndirectW
extern const Import kRefusedTimer;    // SetTimer
extern const Import kRefusedWorkArea; // GetMonitorInfoW
extern const Import kRefusedCom;      // CoInitializeEx

// While it lives, the test program's own calls to the function go to its stand-in: the
// function's entry in the program's import table is swapped. The window's code, linked into
// the program, meets a Windows that refuses the call; Windows' own DLLs call through tables of
// their own and are left alone.
class ImportSwap {
public:
    explicit ImportSwap(const Import& swapped);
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
