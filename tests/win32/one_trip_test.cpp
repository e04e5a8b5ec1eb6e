// Every way a player acts on the table reaches the rules' handler on one trip through the
// message queue: never inside the call that reported it (a button's or a label's notification,
// a key), where a handler's own loop would run nested in it, and never after a second trip.
#include "table_fixture.h"
#include "win32/control_ids.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zorbin::win32::test {
namespace {

void sendKey(HWND to, UINT key) {
    SendMessageW(to, WM_KEYDOWN, key, 1);
}

struct Act {
    const char* name;
    std::vector<UINT> keysBefore; // sent to the table first, each settled
    std::function<void(HWND table)> act;
    std::string handled;
};

void PrintTo(const Act& act, std::ostream* out) {
    *out << act.name;
}

const Act kActs[] = {
    {"aLabelOfAnotherRowClicked",
     {},
     [](HWND table) {
         const HWND card = GetDlgItem(table, ids::cardSlot(1, 4));
         SendMessageW(card, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
         SendMessageW(card, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
     },
     "card 1 4"},
    {"aCardOfTheRowPressed",
     {},
     [](HWND table) { SendMessageW(GetDlgItem(table, ids::cardSlot(0, 2)), BM_CLICK, 0, 0); },
     "card 0 2"},
    {"thePilePressed",
     {},
     [](HWND table) { SendMessageW(GetDlgItem(table, ids::kYama), BM_CLICK, 0, 0); },
     "yama"},
    {"enterOnTheSecondCard",
     {VK_TAB, VK_RIGHT},
     [](HWND table) { sendKey(table, VK_RETURN); },
     "card 0 1"},
    {"spaceOnThePile",
     {VK_TAB, VK_TAB},
     [](HWND table) { sendKey(GetDlgItem(table, ids::kYama), VK_SPACE); },
     "yama"},
    // Windows posts a menu's command.
    {"theMenusStart",
     {},
     [](HWND table) { PostMessageW(table, WM_COMMAND, ids::kMnuStart, 0); },
     "start"},
    {"theMenusAbout",
     {},
     [](HWND table) { PostMessageW(table, WM_COMMAND, ids::kMnuHelpAbout, 0); },
     "about"},
};

void settle() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

class OneTrip : public TableWindowTest, public ::testing::WithParamInterface<Act> {};

TEST_P(OneTrip, ToTheRulesHandler) {
    std::vector<std::string> heard;
    window.setHandlers({.start = [&] { heard.emplace_back("start"); },
                        .about = [&] { heard.emplace_back("about"); },
                        .card =
                            [&](int row, int index) {
                                heard.push_back("card " + std::to_string(row) + " " +
                                                std::to_string(index));
                            },
                        .yama = [&] { heard.emplace_back("yama"); },
                        .closing = {}});
    for (int slot = 0; slot < 3; ++slot)
        table.setVisible({Element::player1, slot}, true);
    settle();
    for (const UINT key : GetParam().keysBefore) {
        sendKey(window.handle(), key);
        settle();
    }
    ASSERT_TRUE(heard.empty());
    GetParam().act(window.handle());
    EXPECT_TRUE(heard.empty()) << "handled inside the call that reported it";
    int trips = 0;
    MSG message;
    while (heard.empty() && trips < 5 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
        ++trips;
    }
    EXPECT_EQ(trips, 1);
    EXPECT_EQ(heard, std::vector<std::string>{GetParam().handled});
}

INSTANTIATE_TEST_SUITE_P(EachWay, OneTrip, ::testing::ValuesIn(kActs),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
