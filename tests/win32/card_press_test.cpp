// A card of the human's row under the left button: a click is a press and a release both on
// the card, as for a push button; anything else leaves the rules alone.
#include "table_fixture.h"
#include "win32/control_ids.h"

#include <ostream>
#include <utility>
#include <vector>

namespace zorbin::win32::test {
namespace {

// Where the button goes down and comes up, relative to the card.
enum class Spot { Inside, LeftOfIt, BelowIt };
enum class Step { Down, Up, CaptureLost };

struct Press {
    const char* name;
    std::vector<std::pair<Step, Spot>> steps;
    bool clicks;
};

void PrintTo(const Press& press, std::ostream* out) {
    *out << press.name;
}

const Press kPresses[] = {
    {"releasedOnTheCard", {{Step::Down, Spot::Inside}, {Step::Up, Spot::Inside}}, true},
    {"releasedLeftOfIt", {{Step::Down, Spot::Inside}, {Step::Up, Spot::LeftOfIt}}, false},
    {"releasedBelowIt", {{Step::Down, Spot::Inside}, {Step::Up, Spot::BelowIt}}, false},
    {"releasedWithoutAPress", {{Step::Up, Spot::Inside}}, false},
    {"captureTakenBeforeTheRelease",
     {{Step::Down, Spot::Inside}, {Step::CaptureLost, Spot::Inside}, {Step::Up, Spot::Inside}},
     false},
};

LPARAM at(HWND card, Spot spot) {
    RECT r;
    GetClientRect(card, &r);
    const int x = spot == Spot::LeftOfIt ? -3 : r.right / 2;
    const int y = spot == Spot::BelowIt ? r.bottom + 3 : r.bottom / 2;
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

class CardPress : public TableWindowTest, public ::testing::WithParamInterface<Press> {};

// The mouse messages go to the card as Windows sends them to the window that holds the
// capture, the outside points in its own coordinates; the click reaches the rules only through
// the table's queue, which is emptied after.
TEST_P(CardPress, ClicksOnlyWhenPressedAndReleasedOnTheCard) {
    std::vector<std::pair<int, int>> clicked;
    TableWindow::Handlers handlers;
    handlers.card = [&](int row, int index) { clicked.emplace_back(row, index); };
    window.setHandlers(std::move(handlers));
    const HWND card = GetDlgItem(window.handle(), ids::cardSlot(0, 3));
    ASSERT_NE(card, nullptr);
    for (const auto& [step, spot] : GetParam().steps) {
        switch (step) {
        case Step::Down:
            SendMessageW(card, WM_LBUTTONDOWN, MK_LBUTTON, at(card, spot));
            break;
        case Step::Up:
            SendMessageW(card, WM_LBUTTONUP, 0, at(card, spot));
            break;
        case Step::CaptureLost:
            SetCapture(window.handle());
            break;
        }
    }
    ReleaseCapture();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    using Clicks = std::vector<std::pair<int, int>>;
    const Clicks expected = GetParam().clicks ? Clicks{{0, 3}} : Clicks{};
    EXPECT_EQ(clicked, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, CardPress, ::testing::ValuesIn(kPresses),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
