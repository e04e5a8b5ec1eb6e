#pragma once

#include "engine/card.h"
#include "view/elements.h"
#include "win32/accessible_description.h"
#include "win32/fonts.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace zorbin::win32 {

// One label of the table: a child window that paints its caption on its colours, inside a
// single-line border where it has one. Its window text is what a screen reader says of it,
// kept in step with what it shows. A click on it is told to the table as a button tells its
// own, by WM_COMMAND with BN_CLICKED and the label's id.
//
// The keyboard's stops (the human's cards, the pile and the discard top) are owner-drawn push
// buttons instead, painted the same through the table's WM_DRAWITEM: a screen reader meets them
// as buttons with their names and a Press action, and Windows gives them the focus. They report
// a click as any button does, send each key on to the table as messages::kStopKey, taking it
// as their own where the table does not, and the focus they take as messages::kStopFocused.
class LabelWindow {
public:
    // False when the class could not be registered.
    static bool registerClass(HINSTANCE instance);
    static bool isStop(view::ElementRow row);

    // Made at the top of its siblings, so that a card lies over its left neighbour and takes
    // the clicks where they overlap. handle() is null if the window could not be made.
    LabelWindow(HWND table, int id, const view::LabelEntry& entry);
    LabelWindow(const LabelWindow&) = delete;
    LabelWindow& operator=(const LabelWindow&) = delete;

    void setCaption(std::string_view utf8);
    void setBackColour(Rgb colour);
    void setTextColour(Rgb colour);
    void setVisible(bool visible);
    void setShownCard(CardId card);
    void setDescription(const std::wstring& text) { description.set(window, text); }
    // Places it for the table's DPI, with the font of its role made for that DPI.
    void place(UINT dpi, const FontSet& fonts);
    // A stop's painting, asked for by its button.
    void draw(const DRAWITEMSTRUCT& item) const;

    HWND handle() const { return window; }
    const std::wstring& describedAs() const { return description.text(); }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK stopProcedure(HWND window, UINT message, WPARAM w, LPARAM l,
                                          UINT_PTR subclass, DWORD_PTR data);
    void paint(HDC dc, RECT area) const;
    void renameForReaders();
    void repaint() const { InvalidateRect(window, nullptr, FALSE); }

    HWND window = nullptr;
    const view::LabelEntry& what;
    std::string caption;
    std::wstring shownCaption;
    std::optional<CardId> shownCard;
    AccessibleDescription description;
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
