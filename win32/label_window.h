#pragma once

#include "engine/card.h"
#include "view/elements.h"
#include "win32/fonts.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace zorbin::win32 {

// One label of the table: a child window that paints its caption on its colours, inside a
// single-line border where it has one. Its window text is what a screen reader says of it,
// kept in step with what it shows. A click on it is posted to the table as kLabelClicked, with
// the label's id.
class LabelWindow {
public:
    static constexpr UINT kLabelClicked = WM_APP + 1;
    static void registerClass(HINSTANCE instance);

    // Made at the top of its siblings, so that a card lies over its left neighbour and takes
    // the clicks where they overlap.
    LabelWindow(HWND table, int id, const view::LabelEntry& entry);
    LabelWindow(const LabelWindow&) = delete;
    LabelWindow& operator=(const LabelWindow&) = delete;

    void setCaption(std::string_view utf8);
    void setBackColour(Rgb colour);
    void setTextColour(Rgb colour);
    void setVisible(bool visible);
    void setShownCard(CardId card);
    // Places it for the table's DPI, with the font of its role made for that DPI.
    void place(UINT dpi, const FontSet& fonts);

    HWND handle() const { return window; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void paint(HDC dc) const;
    void renameForReaders();
    void repaint() const { InvalidateRect(window, nullptr, FALSE); }

    HWND window = nullptr;
    const view::LabelEntry& what;
    std::string caption;
    std::wstring shownCaption;
    std::optional<CardId> shownCard;
    COLORREF back;
    COLORREF fore;
    bool border;
    bool alignRight;
    view::layout::FontKind fontKind;
    HFONT font = nullptr;
    UINT dpi = 96;
    bool pressed = false;
};

} // namespace zorbin::win32
