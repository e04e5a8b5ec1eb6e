// A window Windows refuses to make, at the start or while a game runs: the program says so in
// both languages and ends with status 1. Windows' own hook refuses the creation, as a system
// short of memory or handles would.
#include "engine/random_source.h"
#include "win32/control_ids.h"
#include "win32/program.h"
#include "win32/window_not_made.h"
#include "window_driver.h"

#include <atomic>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zorbin::win32::test {
namespace {

struct Refusal {
    const char* name;
    const wchar_t* className; // the first window of this class made after the arming fails
    bool armedAtStart;        // else armed once the game is dealt, before the About box opens
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

const Refusal kRefusals[] = {
    {"theTableWindow", L"ZorbinTable", true},
    {"aCardButton", L"Button", true},
    {"aLabel", L"ZorbinLabel", true},
    {"theAboutBox", L"#32770", false},
};

std::atomic<bool> armed = false;
const wchar_t* refusedClass = nullptr;
HHOOK refusing = nullptr;

LRESULT CALLBACK refuse(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_CREATEWND && armed) {
        wchar_t name[64];
        GetClassNameW(reinterpret_cast<HWND>(w), name, 64);
        if (std::wstring(name) == refusedClass) {
            armed = false;
            return 1;
        }
    }
    return CallNextHookEx(refusing, code, w, l);
}

BOOL CALLBACK collectText(HWND child, LPARAM l) {
    *reinterpret_cast<std::wstring*>(l) += textOf(child) + L"\n";
    return TRUE;
}

class WindowNotMade : public ::testing::TestWithParam<Refusal> {};

TEST_P(WindowNotMade, SaysSoAndEndsWithStatusOne) {
    refusedClass = GetParam().className;
    armed = GetParam().armedAtStart;
    refusing = SetWindowsHookExW(WH_CBT, refuse, nullptr, GetCurrentThreadId());
    ASSERT_NE(refusing, nullptr);
    std::wstring said;
    std::atomic<bool> ended = false;
    SeededRandom random(2026);
    int status = -1;
    {
        WindowDriver driver([&](WindowDriver& d) {
            if (!GetParam().armedAtStart) {
                HWND table = d.waitFor("the table", [&] { return d.topWindow(L"ZorbinTable"); });
                if (!table)
                    return;
                d.pressWithAlt(table, 'S');
                if (!d.waitUntil("the deal", [&] {
                        return IsWindowVisible(GetDlgItem(table, ids::cardSlot(0, 0)));
                    }))
                    return;
                armed = true;
                PostMessageW(table, WM_COMMAND, ids::kMnuHelpAbout, 0);
            }
            HWND box = d.waitFor("the message", [&] { return d.topWindow(L"#32770"); });
            if (!box)
                return;
            EnumChildWindows(box, collectText, reinterpret_cast<LPARAM>(&said));
            d.press(box, VK_RETURN);
            d.waitUntil("the program to end", [&] { return ended.load(); });
        });
        status = runTable(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE, random, 10 * 60 * 1000);
        ended = true;
    }
    UnhookWindowsHookEx(refusing);
    armed = false;
    EXPECT_NE(said.find(kWindowNotMade), std::wstring::npos);
    EXPECT_EQ(status, 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, WindowNotMade, ::testing::ValuesIn(kRefusals),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
