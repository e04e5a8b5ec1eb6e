// A window Windows refuses to make, at the start or while a game runs, or what the program
// needs beside its windows (their fonts, the pause's timer): the program says so in both
// languages and ends with status 1. Windows' own hook refuses a window's creation, and the
// program's import table a call, as a system short of memory or handles would.
#include "engine/random_source.h"
#include "import_swap.h"
#include "win32/control_ids.h"
#include "win32/program.h"
#include "win32/window_not_made.h"
#include "window_driver.h"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace zorbin::win32::test {
namespace {

// When the refusal is armed, and what reaches it.
enum class When { AtStart, AtStartForTheDeal, OnceDealtForTheAboutBox };

struct Refusal {
    const char* name;
    const wchar_t* className; // the first window of this class made once armed fails
    const Import* call;       // or every call of this import once armed
    When when;
    const wchar_t* said;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

const Refusal kRefusals[] = {
    {"theTableWindow", L"ZorbinTable", nullptr, When::AtStart, kWindowNotMade},
    {"aCardButton", L"Button", nullptr, When::AtStart, kWindowNotMade},
    {"aLabel", L"ZorbinLabel", nullptr, When::AtStart, kWindowNotMade},
    {"theTablesFonts", nullptr, &kRefusedFont, When::AtStart, kWindowNotMade},
    {"theAboutBox", L"#32770", nullptr, When::OnceDealtForTheAboutBox, kWindowNotMade},
    {"theAboutBoxsFonts", nullptr, &kRefusedFont, When::OnceDealtForTheAboutBox, kWindowNotMade},
    // This seed's first turn is a computer player's, which pauses.
    {"thePausesTimer", nullptr, &kRefusedTimer, When::AtStartForTheDeal, kTimerNotMade},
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

class WindowNotMade : public ::testing::TestWithParam<Refusal> {};

TEST_P(WindowNotMade, SaysSoAndEndsWithStatusOne) {
    const Refusal& refusal = GetParam();
    std::optional<ImportSwap> swap;
    const auto arm = [&] {
        if (refusal.call) {
            swap.emplace(*refusal.call);
            EXPECT_TRUE(swap->swapped()) << "the program imports no " << refusal.call->function;
        }
        armed = refusal.className != nullptr;
    };
    refusedClass = refusal.className;
    refusing = SetWindowsHookExW(WH_CBT, refuse, nullptr, GetCurrentThreadId());
    ASSERT_NE(refusing, nullptr);
    if (refusal.when != When::OnceDealtForTheAboutBox)
        arm();
    std::wstring said;
    std::atomic<bool> ended = false;
    SeededRandom random(2026);
    int status = -1;
    {
        WindowDriver driver([&](WindowDriver& d) {
            if (refusal.when != When::AtStart) {
                HWND table = d.waitFor("the table", [&] { return d.topWindow(L"ZorbinTable"); });
                if (!table)
                    return;
                d.pressWithAlt(table, 'S');
                if (refusal.when == When::OnceDealtForTheAboutBox) {
                    if (!d.waitUntil("the deal", [&] {
                            return IsWindowVisible(GetDlgItem(table, ids::cardSlot(0, 0)));
                        }))
                        return;
                    arm();
                    PostMessageW(table, WM_COMMAND, ids::kMnuHelpAbout, 0);
                }
            }
            HWND box = d.waitFor("the message", [&] { return d.topWindow(L"#32770"); });
            if (!box)
                return;
            said = childTexts(box);
            d.press(box, VK_RETURN);
            d.waitUntil("the program to end", [&] { return ended.load(); });
        });
        status = runTable(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE, random, 10 * 60 * 1000);
        ended = true;
    }
    UnhookWindowsHookEx(refusing);
    armed = false;
    swap.reset();
    // A table that outlived the quit posts one more as it goes, for the next test's loop.
    MSG left;
    while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_NE(said.find(refusal.said), std::wstring::npos);
    EXPECT_EQ(status, 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, WindowNotMade, ::testing::ValuesIn(kRefusals),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
