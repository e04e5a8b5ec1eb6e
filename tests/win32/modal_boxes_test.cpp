// The message boxes, the question and the dialogs of the rules, opened on a real table window
// and answered from a second thread as a player's keys would.
#include "table_fixture.h"
#include "view/narrator.h"
#include "win32/utf16.h"
#include "window_driver.h"

#include <ostream>
#include <string>
#include <vector>

namespace zorbin::win32::test {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";

HWND openBox(WindowDriver& driver, const char* what) {
    return driver.waitFor(what, [&] { return driver.topWindow(kDialogClass); });
}

class YesNoQuestion : public TableWindowTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(YesNoQuestion, EnterPicksTheDefaultButton) {
    Answer got{};
    {
        WindowDriver driver([](WindowDriver& d) {
            if (HWND box = openBox(d, "the question"))
                d.press(box, VK_RETURN);
        });
        got = table.ask("もう一度遊びますか？", GetParam());
    }
    EXPECT_EQ(got, GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothDefaults, YesNoQuestion, ::testing::Values(Answer::Yes, Answer::No),
                         [](const auto& each) { return each.param == Answer::Yes ? "yes" : "no"; });

// Each box of the rules, and how a player closes it.
struct Box {
    const char* name;
    void (*open)(Win32Table& table);
    UINT closeWith; // a key, or WM_CLOSE for the close box
};

void PrintTo(const Box& box, std::ostream* out) {
    *out << box.name;
}

const Box kBoxes[] = {
    {"message", [](Win32Table& t) { t.message("あなたの番です。"); }, VK_RETURN},
    {"question", [](Win32Table& t) { t.ask("チャレンジしますか？", Answer::No); }, VK_RETURN},
    {"colourDialog", [](Win32Table& t) { t.chooseColour(); }, WM_CLOSE},
    {"about", [](Win32Table& t) { t.showAbout(); }, VK_RETURN},
};

// The colour dialog's keys, as its dialog loop takes them: Tab and the arrows move between the
// colours, Tab in its order and the arrows as the buttons lie, Space and Enter choose the focused
// one, Esc does nothing.
struct ColourKeys {
    const char* name;
    std::vector<UINT> keys;
    ColourChoice chosen;
};

void PrintTo(const ColourKeys& keys, std::ostream* out) {
    *out << keys.name;
}

const ColourKeys kColourKeys[] = {
    {"spaceOnTheFirst", {VK_SPACE}, ColourChoice::Red},
    {"enterOnTheFirst", {VK_RETURN}, ColourChoice::Red},
    {"tabThenSpace", {VK_TAB, VK_SPACE}, ColourChoice::Blue},
    {"tabTwiceThenEnter", {VK_TAB, VK_TAB, VK_RETURN}, ColourChoice::Yellow},
    // The arrows as the buttons lie: red and yellow above, blue and green below.
    {"rightThenEnter", {VK_RIGHT, VK_RETURN}, ColourChoice::Yellow},
    {"rightTwiceThenSpace", {VK_RIGHT, VK_RIGHT, VK_SPACE}, ColourChoice::Blue},
    {"downThenEnter", {VK_DOWN, VK_RETURN}, ColourChoice::Blue},
    {"rightThenUpThenEnter", {VK_RIGHT, VK_UP, VK_RETURN}, ColourChoice::Green},
    {"escapeDoesNothing", {VK_ESCAPE, VK_LEFT, VK_RETURN}, ColourChoice::Green},
};

class ColourDialogKeys : public TableWindowTest,
                         public ::testing::WithParamInterface<ColourKeys> {};

TEST_P(ColourDialogKeys, ChooseTheFocusedColour) {
    ColourChoice got = ColourChoice::Closed;
    {
        WindowDriver driver([](WindowDriver& d) {
            HWND box = openBox(d, "the colour dialog");
            // A key goes to the control focused when it is posted: after a key that moves the
            // focus, the next waits for the move.
            for (const UINT key : GetParam().keys) {
                const HWND from = d.focused();
                if (box)
                    d.press(box, key);
                const bool moves = key == VK_TAB || key == VK_RIGHT || key == VK_LEFT ||
                                   key == VK_UP || key == VK_DOWN;
                if (box && moves &&
                    !d.waitUntil("the focus to move", [&] { return d.focused() != from; }))
                    return;
            }
            if (box && !d.waitUntil("the dialog to close", [&] { return !IsWindow(box); }))
                PostMessageW(box, WM_CLOSE, 0, 0);
        });
        got = table.chooseColour();
    }
    EXPECT_EQ(got, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ColourDialogKeys, ::testing::ValuesIn(kColourKeys),
                         [](const auto& each) { return each.param.name; });

class NewsForReaders : public TableWindowTest, public ::testing::WithParamInterface<Box> {};

// A screen reader speaks the sentence when it is said, and the box takes the focus after: by
// then the narrator must have said all that happened before the box, once. While a game is on
// a computer's move is said at rest only on the human's turn, so only the box has it said.
TEST_P(NewsForReaders, IsSaidBeforeTheBoxOpens) {
    const Happening happened[] = {{Happening::Kind::Dealt, 0, 16},
                                  {Happening::Kind::TurnTo, 2, 16},
                                  {Happening::Kind::Played, 2, 17},
                                  {Happening::Kind::LastCard, 2}};
    view::Narrator expected;
    for (const Happening& each : happened)
        table.tell(each), expected.hear(each);
    const std::wstring sentence = widen(expected.takeAll());
    ASSERT_FALSE(sentence.empty());
    std::vector<std::wstring> heard;
    {
        WindowDriver driver([&](WindowDriver& d) {
            HWND box = openBox(d, GetParam().name);
            if (!box)
                return;
            heard = voice.heard();
            if (GetParam().closeWith == WM_CLOSE)
                PostMessageW(box, WM_CLOSE, 0, 0);
            else
                d.press(box, GetParam().closeWith);
        });
        GetParam().open(table);
    }
    EXPECT_EQ(heard, std::vector<std::wstring>{sentence});
    MSG left;
    while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&left);
    EXPECT_EQ(voice.heard(), std::vector<std::wstring>{sentence}) << "said again at rest";
}

INSTANTIATE_TEST_SUITE_P(EveryBox, NewsForReaders, ::testing::ValuesIn(kBoxes),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
