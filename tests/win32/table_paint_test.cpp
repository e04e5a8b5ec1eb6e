// What the table paints, pixel for pixel, into a bitmap of its own: the background between the
// labels, and a label's single-line border and fill at each scale.
#include "table_fixture.h"
#include "view/elements.h"
#include "win32/dpi.h"
#include "win32/fonts.h"
#include "win32/gdi_object.h"

#include <ostream>
#include <string>

namespace zorbin::win32::test {
namespace {

constexpr COLORREF kUnpainted = RGB(255, 0, 255);

// A 32-bit bitmap in a memory DC, filled with kUnpainted.
class Canvas {
public:
    Canvas(int width, int height) : size{0, 0, width, height} {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap =
            GdiObject<HBITMAP>(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        before = SelectObject(dc, bitmap.get());
        fillSolid(dc, size, kUnpainted);
    }
    ~Canvas() {
        SelectObject(dc, before);
        DeleteDC(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC handle() const { return dc; }
    const RECT& area() const { return size; }
    COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }

private:
    RECT size;
    HDC dc = CreateCompatibleDC(nullptr);
    GdiObject<HBITMAP> bitmap;
    HGDIOBJ before = nullptr;
};

// The background is the class's: it must outlast the table that registered the class.
class TableBackground : public ::testing::TestWithParam<int> {};

TEST_P(TableBackground, IsTheTablesColour) {
    for (int made = 1; made < GetParam(); ++made) {
        const TableWindow earlier(GetModuleHandleW(nullptr));
    }
    COLORREF painted = kUnpainted;
    {
        const TableWindow table(GetModuleHandleW(nullptr));
        ASSERT_TRUE(table.made());
        const Canvas canvas(8, 8);
        SendMessageW(table.handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.handle()), 0);
        painted = canvas.at(4, 4);
    }
    // Each table's end posts a quit, for no loop here.
    MSG left;
    while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_EQ(painted, colourRef(view::layout::kTableBack));
}

INSTANTIATE_TEST_SUITE_P(FirstAndLater, TableBackground, ::testing::Values(1, 3),
                         [](const auto& each) { return "table" + std::to_string(each.param); });

struct Painted {
    const char* name;
    Label label;
    UINT dpi;
    int border; // device pixels of it on each side, none for a label without one
};

void PrintTo(const Painted& painted, std::ostream* out) {
    *out << painted.name;
}

const Painted kPainted[] = {
    {"aCardAt96", {Element::player1, 0}, 96, 1}, {"aCardAt144", {Element::player1, 0}, 144, 2},
    {"thePileAt192", {Element::yama}, 192, 2},   {"aScoreAt120", {Element::tensu, 2}, 120, 1},
    {"theTurnAt96", {Element::Label5}, 96, 0},   {"theTurnAt144", {Element::Label5}, 144, 0},
};

class LabelPaint : public TableWindowTest, public ::testing::WithParamInterface<Painted> {};

// With no caption, every pixel is the border's colour or the fill's.
TEST_P(LabelPaint, IsTheBorderAroundTheFill) {
    const Painted& c = GetParam();
    LabelWindow& shown = *window.label(c.label);
    shown.setCaption("");
    FontSet fonts;
    ASSERT_TRUE(fonts.make(c.dpi));
    shown.place(c.dpi, fonts);
    const view::LabelEntry& entry = view::kLabelEntries[*view::positionOf(c.label)];
    const RECT at = scaled(entry.look.geometry, c.dpi);
    const Canvas canvas(at.right - at.left, at.bottom - at.top);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = shown.handle();
    item.hDC = canvas.handle();
    item.rcItem = canvas.area();
    shown.draw(item);
    const int width = at.right - at.left;
    const int height = at.bottom - at.top;
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool onBorder =
                x < c.border || y < c.border || x >= width - c.border || y >= height - c.border;
            const COLORREF expected = colourRef(onBorder ? view::layout::kFrame : entry.look.back);
            wrong += canvas.at(x, y) != expected ? 1 : 0;
        }
    EXPECT_EQ(wrong, 0) << "of " << width << " x " << height << " pixels";
}

INSTANTIATE_TEST_SUITE_P(EachScale, LabelPaint, ::testing::ValuesIn(kPainted),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
