// The table's keys on a real window, a dealt game behind it: each key moves the Windows focus
// where view::keyboard says, and Enter or Space does to the rules exactly what a click on the
// focused stop does.
#include "keyed_game.h"
#include "view/narrator.h"
#include "win32/control_ids.h"
#include "win32/utf16.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace zorbin::win32::test {
namespace {

using view::keyboard::Focus;
using view::keyboard::Stop;

// Seat 0 is on turn once this seed's deal is done, holding seven cards.
constexpr std::uint64_t kSeed = 9;

struct Keys {
    const char* name;
    std::vector<UINT> keys; // VK_BACK stands for Shift+Tab
    Focus after;
    std::optional<int> sameAsAClickOn; // a child's id: the rules do what its click does
};

void PrintTo(const Keys& keys, std::ostream* out) {
    *out << keys.name;
}

const int kPile = ids::kYama;

const Keys kKeys[] = {
    {"tabLandsInTheRow", {VK_TAB}, {Stop::Row, 0}, std::nullopt},
    {"tabTwiceToThePile", {VK_TAB, VK_TAB}, {Stop::Pile, 0}, std::nullopt},
    {"tabThriceToTheDiscard", {VK_TAB, VK_TAB, VK_TAB}, {Stop::Discard, 0}, std::nullopt},
    {"shiftTabFromNothingToTheDiscard", {VK_BACK}, {Stop::Discard, 0}, std::nullopt},
    {"rightTwice", {VK_TAB, VK_RIGHT, VK_RIGHT}, {Stop::Row, 2}, std::nullopt},
    {"leftStopsAtTheFirst", {VK_TAB, VK_LEFT}, {Stop::Row, 0}, std::nullopt},
    {"end", {VK_TAB, VK_END}, {Stop::Row, 6}, std::nullopt},
    {"endThenHome", {VK_TAB, VK_END, VK_HOME}, {Stop::Row, 0}, std::nullopt},
    {"arrowsOnThePileDoNothing", {VK_TAB, VK_TAB, VK_RIGHT}, {Stop::Pile, 0}, std::nullopt},
    {"enterOnTheDiscardDoesNothing", {VK_BACK, VK_RETURN}, {Stop::Discard, 0}, std::nullopt},
    {"enterBeforeAnyStopDoesNothing", {VK_RETURN}, {Stop::None, 0}, std::nullopt},
    // After the move the focus stays on the card now in that place.
    {"enterLaysTheCard",
     {VK_TAB, VK_RIGHT, VK_RIGHT, VK_RETURN},
     {Stop::Row, 2},
     ids::cardSlot(0, 2)},
    {"spaceLaysTheCard", {VK_TAB, VK_SPACE}, {Stop::Row, 0}, ids::cardSlot(0, 0)},
    {"enterOnThePileDraws", {VK_TAB, VK_TAB, VK_RETURN}, {Stop::Pile, 0}, kPile},
    {"spaceOnThePileDraws", {VK_TAB, VK_TAB, VK_SPACE}, {Stop::Pile, 0}, kPile},
};

int idOf(Focus focus) {
    switch (focus.stop) {
    case Stop::Row:
        return ids::cardSlot(0, focus.card);
    case Stop::Pile:
        return ids::kYama;
    case Stop::Discard:
        return ids::kBa;
    case Stop::None:
        break;
    }
    return 0;
}

class TableKeys : public ::testing::TestWithParam<Keys> {};

TEST_P(TableKeys, MoveTheFocusAndActAsAClick) {
    const Keys& c = GetParam();
    KeyedGame keyed(kSeed);
    keyed.start();
    ASSERT_EQ(keyed.state.turn, 0);
    ASSERT_EQ(keyed.state.handCount[0], 7);
    const Module1 dealt = keyed.state;
    for (const UINT key : c.keys)
        keyed.press(key == VK_BACK ? VK_TAB : key, key == VK_BACK);

    EXPECT_EQ(keyed.window.keyboardFocus(), c.after);
    const HWND expected =
        c.after.stop == Stop::None ? keyed.window.handle() : keyed.control(idOf(c.after));
    EXPECT_EQ(GetFocus(), expected);
    if (!c.sameAsAClickOn) {
        EXPECT_EQ(keyed.state, dealt);
        return;
    }
    KeyedGame clicked(kSeed);
    clicked.start();
    clicked.click(*c.sameAsAClickOn);
    EXPECT_NE(clicked.state, dealt);
    EXPECT_EQ(keyed.state, clicked.state);
}

INSTANTIATE_TEST_SUITE_P(OnADealtTable, TableKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& each) { return each.param.name; });

// ｽﾀｰﾄ takes the focus off the stops whether the rules deal or, with the game on, do not: the
// table keeps the keyboard and the next Tab goes to the row's first card.
TEST(TableKeysOnStart, TakeTheFocusOffTheStops) {
    KeyedGame keyed(kSeed);
    keyed.start();
    keyed.press(VK_TAB);
    for (int card = 1; card <= 3; ++card)
        keyed.press(VK_RIGHT);
    ASSERT_EQ(keyed.window.keyboardFocus(), (Focus{Stop::Row, 3}));
    const Module1 before = keyed.state;
    keyed.start();
    ASSERT_EQ(keyed.state, before) << "the rules dealt anew while the game was on";
    EXPECT_EQ(keyed.window.keyboardFocus(), (Focus{Stop::None, 0}));
    EXPECT_EQ(GetFocus(), keyed.window.handle());
    keyed.press(VK_TAB);
    EXPECT_EQ(keyed.window.keyboardFocus(), (Focus{Stop::Row, 0}));
    EXPECT_EQ(GetFocus(), keyed.control(ids::cardSlot(0, 0)));
}

// A key held down acts once: its repeats lay nothing and draw nothing, where they still move
// the focus.
TEST(TableKeysHeldDown, ActOnce) {
    KeyedGame keyed(kSeed);
    keyed.start();
    const Module1 dealt = keyed.state;
    keyed.press(VK_TAB);
    keyed.hold(VK_RIGHT);
    keyed.hold(VK_RIGHT);
    EXPECT_EQ(keyed.window.keyboardFocus(), (Focus{Stop::Row, 2}));
    EXPECT_EQ(GetFocus(), keyed.control(ids::cardSlot(0, 2)));
    keyed.hold(VK_RETURN);
    keyed.hold(VK_SPACE);
    EXPECT_EQ(keyed.state, dealt) << "a repeat laid the card";
    keyed.press(VK_TAB);
    keyed.hold(VK_RETURN);
    EXPECT_EQ(keyed.state, dealt) << "a repeat drew from the pile";
    keyed.press(VK_RETURN);
    EXPECT_NE(keyed.state, dealt) << "Enter on the pile drew nothing";
}

// The last card's slot hidden under the focus: once the rules give the loop back, the focus is
// on the card left of it, not round the table.
TEST(TableKeysAfterAMove, AHiddenLastCardLeavesTheFocusInTheRow) {
    KeyedGame keyed(kSeed);
    keyed.start();
    keyed.press(VK_TAB);
    keyed.press(VK_END);
    ASSERT_EQ(GetFocus(), keyed.control(ids::cardSlot(0, 6)));
    keyed.table.setVisible({Element::player1, 6}, false);
    KeyedGame::settle();
    EXPECT_EQ(keyed.window.keyboardFocus(), (Focus{Stop::Row, 5}));
    EXPECT_EQ(GetFocus(), keyed.control(ids::cardSlot(0, 5)));
}

// ｽﾀｰﾄ chosen while another window has the keyboard (a reader's Press from another program,
// say) leaves it there; the table notes the deal all the same.
TEST(TableKeysOnStart, LeaveAnotherWindowTheKeyboard) {
    KeyedGame keyed(kSeed);
    keyed.start();
    keyed.press(VK_TAB);
    keyed.press(VK_RIGHT);
    const HWND other =
        CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetActiveWindow(other);
    SetFocus(other);
    KeyedGame::settle();
    ASSERT_EQ(GetFocus(), other);
    keyed.start();
    EXPECT_EQ(GetFocus(), other);
    EXPECT_EQ(keyed.window.keyboardFocus(), (Focus{Stop::None, 0}));
    DestroyWindow(other);
}

bool hidesFocus(HWND window) {
    return (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
}

// The system's "always show the keyboard's marks", set for this session while a test runs.
class KeyboardCues {
public:
    explicit KeyboardCues(bool on) {
        SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &before, 0);
        set(on);
    }
    ~KeyboardCues() { set(before != FALSE); }
    KeyboardCues(const KeyboardCues&) = delete;
    KeyboardCues& operator=(const KeyboardCues&) = delete;

private:
    static void set(bool on) {
        SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0,
                              reinterpret_cast<void*>(static_cast<INT_PTR>(on)), 0);
    }
    BOOL before = FALSE;
};

class FocusRing : public ::testing::TestWithParam<bool> {};

// A click leaves the card it focused without a ring, even where the user asked to see the
// keyboard's marks always, so that the mouse player's table looks as it always has; the first
// key shows the ring from then on.
TEST_P(FocusRing, ShowsOnceAKeyWasUsed) {
    const bool cuesAlways = GetParam();
    const KeyboardCues cues(cuesAlways);
    KeyedGame keyed(kSeed);
    keyed.start();
    const HWND card = keyed.control(ids::cardSlot(0, 1));
    SendMessageW(card, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageW(card, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    KeyedGame::settle();
    ASSERT_EQ(GetFocus(), keyed.control(ids::cardSlot(0, 1)));
    EXPECT_TRUE(hidesFocus(keyed.window.handle()));
    keyed.press(VK_RIGHT);
    EXPECT_EQ(keyed.window.keyboardFocus(), (Focus{Stop::Row, 2}));
    EXPECT_FALSE(hidesFocus(keyed.window.handle()));
}

INSTANTIATE_TEST_SUITE_P(BothSettings, FocusRing, ::testing::Bool(),
                         [](const auto& each) { return each.param ? "cuesAlways" : "cuesByUse"; });

// The sentence that ends in the human's turn is said once the rules give the loop back, and
// the discard top's description follows every move.
TEST(Speech, TheHumansTurnIsSaidAtRest) {
    KeyedGame keyed(kSeed);
    keyed.start();
    const std::vector<std::wstring> heard = keyed.voice.heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_NE(heard.back().find(L"あなたの番"), std::wstring::npos);
    const LabelWindow& discard = *keyed.window.label({Element::ba});
    const std::wstring dealtSummary = discard.describedAs();
    EXPECT_NE(dealtSummary.find(L"あなたの番"), std::wstring::npos);
    keyed.press(VK_TAB);
    keyed.press(VK_RETURN);
    EXPECT_GT(keyed.voice.heard().size(), heard.size());
    EXPECT_NE(discard.describedAs(), dealtSummary);
}

} // namespace
} // namespace zorbin::win32::test
