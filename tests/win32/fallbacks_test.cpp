// What Windows may refuse while the table can go on without it: new fonts for another DPI, the
// work area of the monitor, COM. The program's import table refuses each call, as a Windows
// short of memory or handles would.
#include "import_swap.h"
#include "view/table_layout.h"
#include "win32/com_apartment.h"
#include "win32/dpi.h"
#include "win32/fonts.h"
#include "win32/frame_placement.h"
#include "win32/program.h"
#include "win32/table_window.h"
#include "window_driver.h"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zorbin::win32::test {
namespace {

TEST(FontsRefused, KeepTheFontsTheSetHad) {
    FontSet fonts;
    ASSERT_TRUE(fonts.make(96));
    const HFONT had = fonts.of(view::layout::FontKind::Default);
    {
        const ImportSwap refused(kRefusedFont);
        ASSERT_TRUE(refused.swapped());
        EXPECT_FALSE(fonts.make(144));
    }
    EXPECT_EQ(fonts.of(view::layout::FontKind::Default), had);
    EXPECT_EQ(GetObjectType(had), static_cast<DWORD>(OBJ_FONT));
    EXPECT_TRUE(fonts.make(144));
    EXPECT_NE(fonts.of(view::layout::FontKind::Default), had);
    EXPECT_EQ(GetObjectType(had), 0U) << "the fonts replaced are deleted";
}

class WorkArea : public ::testing::TestWithParam<bool> {};

// Where it can be read, the frame goes to its place on the work area; where it cannot, the
// frame stays where it stood. Either way the client area has its designed size.
TEST_P(WorkArea, PlacesTheFrameOrLeavesItWhereItStood) {
    const bool refused = GetParam();
    std::optional<ImportSwap> refusal;
    if (refused) {
        refusal.emplace(kRefusedWorkArea);
        ASSERT_TRUE(refusal->swapped());
    }
    TableWindow window(GetModuleHandleW(nullptr));
    ASSERT_TRUE(window.made());
    // Away from the screen's corner, where a frame put nowhere in particular would go.
    SetWindowPos(window.handle(), nullptr, 37, 23, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT before;
    GetWindowRect(window.handle(), &before);
    window.show(SW_SHOWNOACTIVATE);
    refusal.reset();
    RECT frame;
    GetWindowRect(window.handle(), &frame);
    RECT client;
    GetClientRect(window.handle(), &client);
    const UINT dpi = GetDpiForWindow(window.handle());
    EXPECT_EQ(client.right, scaled(view::layout::px(view::layout::kClientWidth), dpi));
    EXPECT_EQ(client.bottom, scaled(view::layout::px(view::layout::kClientHeight), dpi));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(
        GetMonitorInfoW(MonitorFromWindow(window.handle(), MONITOR_DEFAULTTOPRIMARY), &monitor));
    const POINT placed =
        placeInWorkArea(monitor.rcWork, {frame.right - frame.left, frame.bottom - frame.top});
    ASSERT_TRUE(placed.x != before.left || placed.y != before.top)
        << "the frame stood where the work area would have it: the cases are one";
    const POINT expected = refused ? POINT{before.left, before.top} : placed;
    EXPECT_EQ(frame.left, expected.x);
    EXPECT_EQ(frame.top, expected.y);
    DestroyWindow(window.handle());
    MSG left;
    while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
    }
}

INSTANTIATE_TEST_SUITE_P(ReadOrRefused, WorkArea, ::testing::Bool(),
                         [](const auto& each) { return each.param ? "refused" : "read"; });

// Without COM a screen reader misses what the table tells it beside its windows' names; the
// program says so, then shows the table, which ends as it always does.
TEST(ComRefused, IsSaidAndTheTablePlaysOn) {
    const ImportSwap refused(kRefusedCom);
    ASSERT_TRUE(refused.swapped());
    std::wstring said;
    bool tableShown = false;
    std::atomic<bool> ended = false;
    int status = -1;
    {
        WindowDriver driver([&](WindowDriver& d) {
            // Every box before the table is answered: Wine's prefix may lack a Japanese face too.
            HWND table = nullptr;
            d.waitUntil("the table", [&] {
                if (HWND box = d.topWindow(L"#32770")) {
                    const std::wstring text = childTexts(box);
                    if (said.find(text) == std::wstring::npos)
                        said += text;
                    d.press(box, VK_RETURN);
                }
                table = d.topWindow(L"ZorbinTable");
                return table != nullptr;
            });
            tableShown = table != nullptr;
            if (table)
                PostMessageW(table, WM_CLOSE, 0, 0);
            d.waitUntil("the program to end", [&] { return ended.load(); });
        });
        status = runProgram(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE);
        ended = true;
    }
    EXPECT_NE(said.find(kNoCom), std::wstring::npos);
    EXPECT_TRUE(tableShown);
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace zorbin::win32::test
