#include "import_swap.h"

#include <cstring>

// Needs the types of windows.h.
#include <objbase.h>

namespace zorbin::win32::test {

namespace {

HFONT WINAPI refuseFont(const LOGFONTW*) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

UINT_PTR WINAPI refuseTimer(HWND, UINT_PTR, UINT, TIMERPROC) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
}

BOOL WINAPI refuseMonitorInfo(HMONITOR, MONITORINFO*) {
    return FALSE;
}

HRESULT WINAPI refuseCom(void*, DWORD) {
    return E_OUTOFMEMORY;
}

// The import table's entry that the program calls `function` of `dll` through, if it has one.
void** entryOf(const char* dll, const char* function) {
    auto* const image = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (const auto* module =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(image + imports.VirtualAddress);
         module->Name != 0; ++module) {
        if (_stricmp(reinterpret_cast<const char*>(image + module->Name), dll) != 0)
            continue;
        // The names stand in one list, the addresses the loader bound in another, side by side.
        const auto* names =
            reinterpret_cast<const IMAGE_THUNK_DATA*>(image + module->OriginalFirstThunk);
        auto* bound = reinterpret_cast<IMAGE_THUNK_DATA*>(image + module->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++bound) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* named =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(image + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(named->Name), function) == 0)
                return reinterpret_cast<void**>(&bound->u1.Function);
        }
    }
    return nullptr;
}

} // namespace

const Import kRefusedFont{"gdi32.dll", "CreateFontIndirectW",
                          reinterpret_cast<const void*>(&refuseFont)};
const Import kRefusedTimer{"user32.dll", "SetTimer", reinterpret_cast<const void*>(&refuseTimer)};
const Import kRefusedWorkArea{"user32.dll", "GetMonitorInfoW",
                              reinterpret_cast<const void*>(&refuseMonitorInfo)};
const Import kRefusedCom{"ole32.dll", "CoInitializeEx", reinterpret_cast<const void*>(&refuseCom)};

ImportSwap::ImportSwap(const Import& swapped) : slot(entryOf(swapped.dll, swapped.function)) {
    if (!slot)
        return;
    original = *slot;
    // The stand-in is only ever called through the entry, never written.
    write(const_cast<void*>(swapped.standIn));
}

ImportSwap::~ImportSwap() {
    if (slot)
        write(original);
}

// A whole pointer at once: another thread of the program may be calling through the entry.
void ImportSwap::write(void* to) const {
    DWORD before = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &before);
    InterlockedExchangePointer(slot, to);
    VirtualProtect(slot, sizeof *slot, before, &before);
}

} // namespace zorbin::win32::test
