#pragma once

#include "view/table_layout.h"
#include "win32/gdi_object.h"

#include <array>
#include <functional>
#include <string>
#include <vector>
#include <windows.h>

namespace zorbin::win32 {

// The faces the table's captions are set in, in the order they are tried: the designed one,
// then the Japanese gothic faces of Windows with the nearest metrics (so that a caption still
// breaks where it was designed to on a Windows without the designed face), then the view's
// other faces, which a Wine prefix has.
std::vector<std::wstring> gothicFaces();
// The first of gothicFaces() that `installed` says is there; empty when none is.
std::wstring firstInstalled(const std::function<bool(const std::wstring& face)>& installed);
// The first of gothicFaces() that is installed.
std::wstring gothicFace();
// Whether any installed font can show Japanese.
bool hasJapaneseFont();

// The table's fonts by role, made for one DPI, and owned. Made again when the DPI changes, all
// of them or none: where Windows refuses one, the set keeps the fonts it had.
class FontSet {
public:
    // False where a font could not be made.
    bool make(UINT dpi);
    HFONT of(view::layout::FontKind kind) const {
        return fonts[static_cast<std::size_t>(kind)].get();
    }

private:
    std::array<Font, view::layout::kFontKinds> fonts;
};

} // namespace zorbin::win32
