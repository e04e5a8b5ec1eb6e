// The message boxes, the question and the dialogs of the rules, opened on a real table window
// and answered from a second thread as a player's keys would.
#include "table_fixture.h"
#include "view/spoken_words.h"
#include "win32/control_ids.h"
#include "win32/utf16.h"
#include "window_driver.h"

#include <ostream>
#include <string>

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

class NewsForReaders : public TableWindowTest, public ::testing::WithParamInterface<Box> {};

// A screen reader says the news when the box takes the focus: by then it must hold what
// happened before the box, not what happened before the last one.
TEST_P(NewsForReaders, IsInPlaceBeforeTheBoxOpens) {
    const Happening played{Happening::Kind::Played, 2, 17};
    table.tell(played);
    std::wstring heard = L"(not read)";
    {
        const HWND news = GetDlgItem(window.handle(), ids::kNews);
        WindowDriver driver([&](WindowDriver& d) {
            HWND box = openBox(d, GetParam().name);
            if (!box)
                return;
            heard = textOf(news);
            if (GetParam().closeWith == WM_CLOSE)
                PostMessageW(box, WM_CLOSE, 0, 0);
            else
                d.press(box, GetParam().closeWith);
        });
        GetParam().open(table);
    }
    EXPECT_EQ(heard, widen(view::words::sentence(played)));
}

INSTANTIATE_TEST_SUITE_P(EveryBox, NewsForReaders, ::testing::ValuesIn(kBoxes),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
