#include "win32/fonts.h"

#include "view/texts.h"
#include "win32/utf16.h"

#include <cwchar>
#include <span>

namespace zorbin::win32 {

namespace {

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0; // one is enough
}

bool installed(const wchar_t* face, BYTE charSet) {
    LOGFONTW wanted{};
    wanted.lfCharSet = charSet;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

std::vector<std::wstring> gothicFaces() {
    std::vector<std::wstring> faces{widen(view::text::kFontFamilies[0]), L"Yu Gothic UI", L"Meiryo",
                                    L"MS PGothic"};
    for (const char* family : std::span(view::text::kFontFamilies).subspan(1))
        faces.push_back(widen(family));
    return faces;
}

std::wstring firstInstalled(const std::function<bool(const std::wstring& face)>& isInstalled) {
    for (std::wstring& face : gothicFaces())
        if (isInstalled(face))
            return std::move(face);
    return {};
}

std::wstring gothicFace() {
    return firstInstalled(
        [](const std::wstring& face) { return installed(face.c_str(), DEFAULT_CHARSET); });
}

bool hasJapaneseFont() {
    return installed(L"", SHIFTJIS_CHARSET);
}

bool FontSet::make(UINT dpi) {
    const std::wstring face = gothicFace();
    std::array<Font, view::layout::kFontKinds> made;
    for (std::size_t kind = 0; kind < made.size(); ++kind) {
        const view::layout::FontLook look =
            view::layout::fontLook(static_cast<view::layout::FontKind>(kind));
        LOGFONTW font{};
        font.lfHeight = -MulDiv(look.points, static_cast<int>(dpi), 72);
        font.lfWeight = FW_NORMAL;
        font.lfUnderline = look.underline ? TRUE : FALSE;
        font.lfCharSet = SHIFTJIS_CHARSET;
        font.lfQuality = CLEARTYPE_QUALITY;
        wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        made[kind] = Font(CreateFontIndirectW(&font));
        if (!made[kind])
            return false;
    }
    fonts = std::move(made);
    return true;
}

} // namespace zorbin::win32
