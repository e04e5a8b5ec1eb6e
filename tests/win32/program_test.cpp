// The whole program on its table window, driven from a second thread by the keys and the
// window messages a player's actions make, to its end.
#include "engine/random_source.h"
#include "view/texts.h"
#include "win32/control_ids.h"
#include "win32/program.h"
#include "win32/utf16.h"
#include "window_driver.h"

#include <atomic>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zorbin::win32::test {
namespace {

// Longer than any test runs: once dealt, the game stays in the first computer player's pause.
constexpr int kLongPause = 10 * 60 * 1000;
constexpr std::uint64_t kSeed = 2026;

HWND tableWindow(WindowDriver& driver) {
    return driver.waitFor("the table window", [&] { return driver.topWindow(L"ZorbinTable"); });
}

bool dealt(HWND table) {
    return IsWindowVisible(GetDlgItem(table, ids::cardSlot(0, 0)));
}

// Runs the program while `steps` drive it; the steps end with the program closed. A program
// that does not end once closed is stopped by the driver, with its failure.
int runDriven(const std::function<void(WindowDriver&, HWND table)>& steps) {
    SeededRandom random(kSeed);
    std::atomic<bool> ended = false;
    int status = -1;
    {
        WindowDriver driver([&](WindowDriver& d) {
            if (HWND table = tableWindow(d)) {
                steps(d, table);
                d.waitUntil("the program to end", [&] { return ended.load(); });
            }
        });
        status = runTable(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE, random, kLongPause);
        ended = true;
    }
    return status;
}

struct Closing {
    const char* name;
    UINT message;
    WPARAM w;
};

void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.name;
}

const Closing kClosings[] = {
    {"closeMessage", WM_CLOSE, 0},
    {"systemMenuClose", WM_SYSCOMMAND, SC_CLOSE},
};

class CloseBox : public ::testing::TestWithParam<Closing> {};

TEST_P(CloseBox, DuringAComputersPauseEndsTheProgramWithStatusZero) {
    const int status = runDriven([](WindowDriver& d, HWND table) {
        PostMessageW(table, WM_COMMAND, ids::kMnuStart, 0);
        // The deal is shown just before the first turn, a computer player's, pauses: this
        // seed's first card opens no box.
        if (d.waitUntil("the deal", [&] { return dealt(table); }))
            PostMessageW(table, GetParam().message, GetParam().w, 0);
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(BothWays, CloseBox, ::testing::ValuesIn(kClosings),
                         [](const auto& each) { return each.param.name; });

TEST(MenuKeys, AltSDealsAndAltHThenAOpensTheAboutBox) {
    const std::wstring aboutTitle =
        widen(std::string(view::text::kTitle) + view::text::kAboutCaptionSuffix);
    bool aboutOpened = false;
    const int status = runDriven([&](WindowDriver& d, HWND table) {
        d.pressWithAlt(table, 'S');
        if (!d.waitUntil("the deal after Alt+S", [&] { return dealt(table); }))
            return;
        d.pressWithAlt(table, 'H');
        HWND menu = d.waitFor("the Help menu after Alt+H", [&] { return d.topWindow(L"#32768"); });
        if (!menu)
            return;
        d.press(menu, 'A');
        HWND about =
            d.waitFor("the About box after A", [&] { return d.topWindow(L"#32770", aboutTitle); });
        if (!about)
            return;
        aboutOpened = true;
        d.press(about, VK_RETURN);
        if (d.waitUntil("the About box to close on Enter", [&] { return !IsWindow(about); }))
            PostMessageW(table, WM_CLOSE, 0, 0);
    });
    EXPECT_TRUE(aboutOpened);
    EXPECT_EQ(status, 0);
}

// Every label's name and visibility: what any move of the rules changes.
std::wstring tableNames(HWND table) {
    std::wstring names;
    for (HWND child = GetWindow(table, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        names += textOf(child) + (IsWindowVisible(child) ? L"+" : L"-");
    return names;
}

// After Alt+S the table has the keyboard with no stop focused, so Tab goes to the first card;
// while the first computer player's move is under way, Enter on it does nothing.
TEST(TableKeys, AltSThenTabLandsInTheRowWhereEnterWaitsForTheHumansTurn) {
    bool landed = false;
    std::wstring before;
    std::wstring after;
    const int status = runDriven([&](WindowDriver& d, HWND table) {
        d.pressWithAlt(table, 'S');
        if (!d.waitUntil("the deal after Alt+S", [&] { return dealt(table); }))
            return;
        const auto focusedOn = [&](int slot) {
            return d.waitUntil("the focus on card " + std::to_string(slot), [&] {
                return d.focused() == GetDlgItem(table, ids::cardSlot(0, slot));
            });
        };
        d.press(table, VK_TAB);
        landed = focusedOn(0);
        if (!landed)
            return;
        before = tableNames(table);
        d.press(table, VK_RETURN);
        // Keys are taken in order: once the focus has gone right and back, whatever Enter
        // posted has been handled.
        d.press(table, VK_RIGHT);
        if (focusedOn(1)) {
            d.press(table, VK_LEFT);
            if (focusedOn(0))
                after = tableNames(table);
        }
        PostMessageW(table, WM_CLOSE, 0, 0);
    });
    EXPECT_TRUE(landed);
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before);
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace zorbin::win32::test
