#pragma once

#include "view/table_layout.h"

#include <array>
#include <string>
#include <windows.h>

namespace zorbin::win32 {

// The face the window was designed with, or the first of the Japanese gothic faces after it
// that is installed; empty when none is.
std::wstring gothicFace();
// Whether any installed font can show Japanese.
bool hasJapaneseFont();

// The table's fonts by role, made for one DPI. Owns them; made again when the DPI changes.
class FontSet {
public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    void make(UINT dpi);
    HFONT of(view::layout::FontKind kind) const { return fonts[static_cast<std::size_t>(kind)]; }

private:
    void release();
    std::array<HFONT, view::layout::kFontKinds> fonts{};
};

} // namespace zorbin::win32
