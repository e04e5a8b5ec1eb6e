// The table's focus as every window keeps it: with the focus here and this many cards in the
// human's row, what the window reports leaves the focus there, with this action to carry out.
#include "view/focus_controller.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace zorbin::view {
namespace {

using keyboard::Action;
using keyboard::Focus;
using keyboard::Key;
using keyboard::Stop;
using Answer = FocusController::Answer;

// One thing a window reports; the controller's answer, for the reports that have one.
using Report = std::function<std::optional<Answer>(FocusController&)>;

Report key(Key pressed) {
    return [pressed](FocusController& c) { return c.press(pressed, false); };
}
Report held(Key pressed) {
    return [pressed](FocusController& c) { return c.press(pressed, true); };
}
Report focusOn(ElementRow row, int index = 0) {
    return [row, index](FocusController& c) {
        c.focused(row, index);
        return std::nullopt;
    };
}
Report tableFocused() {
    return [](FocusController& c) {
        c.tableFocused();
        return std::nullopt;
    };
}
Report slotShown(int slot, bool shown) {
    return [slot, shown](FocusController& c) {
        c.rowSlotShown(slot, shown);
        return std::nullopt;
    };
}
Report dealt() {
    return [](FocusController& c) { return c.dealt(); };
}
Report moved() {
    return [](FocusController& c) { return c.moved(); };
}

struct Case {
    const char* name;
    Focus before;
    int cards; // the row's slots 0..cards-1 shown
    std::vector<Report> reports;
    Focus after;
    Action action = Action::None; // of the last report's answer
    bool handled = true;
    bool ring = false; // the focus ring shows after the reports
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// A controller with the focus at `before`, reached as a window reaches it: the row shown, then
// the toolkit's focus on a card, and then on the stop, no key pressed yet.
FocusController placed(Focus before, int cards) {
    FocusController c;
    for (int slot = 0; slot < cards; ++slot)
        c.rowSlotShown(slot, true);
    c.focused(ElementRow::player1, before.card);
    switch (before.stop) {
    case Stop::Row:
        break;
    case Stop::Pile:
        c.focused(ElementRow::yama, 0);
        break;
    case Stop::Discard:
        c.focused(ElementRow::ba, 0);
        break;
    case Stop::None:
        c.tableFocused();
        break;
    }
    return c;
}

class TableFocus : public testing::TestWithParam<Case> {};

TEST_P(TableFocus, FollowsWhatTheWindowReports) {
    const Case& c = GetParam();
    FocusController controller = placed(c.before, c.cards);
    ASSERT_EQ(controller.focus(), c.before);
    ASSERT_EQ(controller.cards(), c.cards);
    std::optional<Answer> last;
    for (const Report& report : c.reports)
        last = report(controller);

    EXPECT_EQ(controller.focus(), c.after);
    EXPECT_EQ(controller.ringShows(), c.ring);
    if (!last) {
        EXPECT_EQ(c.action, Action::None) << "the last report has no answer";
        return;
    }
    EXPECT_EQ(last->focus, c.after);
    EXPECT_EQ(last->action, c.action);
    EXPECT_EQ(last->handled, c.handled);
}

const Case kCases[] = {
    // Keys go as keyboard::press says, from where the window's reports left the focus.
    {.name = "tabFromTheTableComesBackToTheRowsCard",
     .before = {Stop::None, 3},
     .cards = 7,
     .reports = {key(Key::Tab)},
     .after = {Stop::Row, 3},
     .ring = true},
    {.name = "rightMoves",
     .before = {Stop::Row, 3},
     .cards = 7,
     .reports = {key(Key::Right)},
     .after = {Stop::Row, 4},
     .ring = true},
    {.name = "enterLaysTheFocusedCard",
     .before = {Stop::Row, 4},
     .cards = 7,
     .reports = {key(Key::Enter)},
     .after = {Stop::Row, 4},
     .action = Action::LayCard,
     .ring = true},
    {.name = "spaceOnThePileDraws",
     .before = {Stop::Pile, 2},
     .cards = 7,
     .reports = {key(Key::Space)},
     .after = {Stop::Pile, 2},
     .action = Action::Draw,
     .ring = true},
    {.name = "aCardRememberedPastTheRowsEndComesBackAsItsLast",
     .before = {Stop::Discard, 6},
     .cards = 4,
     .reports = {key(Key::Tab)},
     .after = {Stop::Row, 3},
     .ring = true},
    // A key that is not the table's is the window's: the focus stays, and no ring shows.
    {.name = "enterWithNoStopIsTheWindows",
     .before = {Stop::None, 2},
     .cards = 7,
     .reports = {key(Key::Enter)},
     .after = {Stop::None, 2},
     .handled = false},
    {.name = "arrowsOnThePileAreTheWindows",
     .before = {Stop::Pile, 1},
     .cards = 7,
     .reports = {key(Key::Right)},
     .after = {Stop::Pile, 1},
     .handled = false},
    // A key held down acts once; its repeats move the focus and act no more.
    {.name = "heldEnterLaysNoMoreCards",
     .before = {Stop::Row, 4},
     .cards = 7,
     .reports = {key(Key::Enter), held(Key::Enter), held(Key::Enter)},
     .after = {Stop::Row, 4},
     .ring = true},
    {.name = "heldSpaceOnThePileDrawsNoMore",
     .before = {Stop::Pile, 2},
     .cards = 7,
     .reports = {key(Key::Space), held(Key::Space)},
     .after = {Stop::Pile, 2},
     .ring = true},
    {.name = "heldRightGoesOnMoving",
     .before = {Stop::Row, 1},
     .cards = 7,
     .reports = {key(Key::Right), held(Key::Right), held(Key::Right)},
     .after = {Stop::Row, 4},
     .ring = true},
    {.name = "heldTabGoesOnRoundTheStops",
     .before = {Stop::Row, 1},
     .cards = 7,
     .reports = {key(Key::Tab), held(Key::Tab)},
     .after = {Stop::Discard, 1},
     .ring = true},
    {.name = "heldEnterWithNoStopIsStillTheWindows",
     .before = {Stop::None, 0},
     .cards = 7,
     .reports = {held(Key::Enter)},
     .after = {Stop::None, 0},
     .handled = false},
    // The toolkit focused a label itself: the stop it is, the row's card kept for the others.
    {.name = "aReaderOnACard",
     .before = {Stop::Pile, 1},
     .cards = 7,
     .reports = {focusOn(ElementRow::player1, 5)},
     .after = {Stop::Row, 5}},
    {.name = "aReaderOnThePile",
     .before = {Stop::Row, 5},
     .cards = 7,
     .reports = {focusOn(ElementRow::yama)},
     .after = {Stop::Pile, 5}},
    {.name = "aReaderOnTheDiscardTop",
     .before = {Stop::Row, 5},
     .cards = 7,
     .reports = {focusOn(ElementRow::ba)},
     .after = {Stop::Discard, 5}},
    {.name = "aLabelThatIsNoStop",
     .before = {Stop::Row, 5},
     .cards = 7,
     .reports = {focusOn(ElementRow::player2, 3), focusOn(ElementRow::Label5)},
     .after = {Stop::Row, 5}},
    {.name = "theTableItselfKeepsTheRowsCard",
     .before = {Stop::Row, 5},
     .cards = 7,
     .reports = {tableFocused(), key(Key::Tab)},
     .after = {Stop::Row, 5},
     .ring = true},
    {.name = "aReaderThenTheKeys",
     .before = {Stop::Row, 1},
     .cards = 7,
     .reports = {focusOn(ElementRow::player1, 5), focusOn(ElementRow::ba), key(Key::Tab)},
     .after = {Stop::Row, 5},
     .ring = true},
    // The row's cards are its slots shown from the left, up to the first hidden one.
    {.name = "aSlotShownAddsACard",
     .before = {Stop::Row, 1},
     .cards = 2,
     .reports = {slotShown(2, true), key(Key::End)},
     .after = {Stop::Row, 2},
     .ring = true},
    {.name = "aSlotShownPastAHiddenOneAddsNone",
     .before = {Stop::Row, 0},
     .cards = 2,
     .reports = {slotShown(3, true), key(Key::End)},
     .after = {Stop::Row, 1},
     .ring = true},
    {.name = "aHiddenFirstSlotLeavesNoCards",
     .before = {Stop::None, 0},
     .cards = 3,
     .reports = {slotShown(0, false), key(Key::Tab)},
     .after = {Stop::Pile, 0},
     .ring = true},
    {.name = "aHiddenSlotEndsTheRow",
     .before = {Stop::Row, 6},
     .cards = 7,
     .reports = {slotShown(3, false), moved()},
     .after = {Stop::Row, 2}},
    {.name = "theLastSlotShown",
     .before = {Stop::Row, 0},
     .cards = kRowSlots - 1,
     .reports = {slotShown(kRowSlots - 1, true), key(Key::End)},
     .after = {Stop::Row, kRowSlots - 1},
     .ring = true},
    // A deal, with the game on or not, forgets the row's card: the next Tab lands on the first.
    {.name = "aDealTakesTheFocusOffTheRow",
     .before = {Stop::Row, 3},
     .cards = 7,
     .reports = {dealt()},
     .after = {Stop::None, 0}},
    {.name = "aDealThenTabLandsOnTheFirstCard",
     .before = {Stop::Row, 3},
     .cards = 7,
     .reports = {dealt(), key(Key::Tab)},
     .after = {Stop::Row, 0},
     .ring = true},
    {.name = "aDealFromTheDiscardTop",
     .before = {Stop::Discard, 4},
     .cards = 7,
     .reports = {dealt(), key(Key::Tab)},
     .after = {Stop::Row, 0},
     .ring = true},
    // After a move the focus stays on the card now in its place.
    {.name = "aCardLaidFromTheMiddle",
     .before = {Stop::Row, 2},
     .cards = 6,
     .reports = {moved()},
     .after = {Stop::Row, 2}},
    {.name = "theLastCardLaid",
     .before = {Stop::Row, 6},
     .cards = 6,
     .reports = {moved()},
     .after = {Stop::Row, 5}},
    {.name = "anEmptiedRowGivesItsStopUp",
     .before = {Stop::Row, 0},
     .cards = 0,
     .reports = {moved()},
     .after = {Stop::None, 0}},
    {.name = "thePileKeepsItsStop",
     .before = {Stop::Pile, 9},
     .cards = 3,
     .reports = {moved()},
     .after = {Stop::Pile, 2}},
};

INSTANTIATE_TEST_SUITE_P(Reports, TableFocus, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& test) { return test.param.name; });

// The answer names the label a window focuses: a card of player1, the pile, the discard top,
// or none for the table itself.
TEST(FocusAnswers, NameTheLabelThatShowsTheFocus) {
    FocusController c = placed({Stop::None, 0}, 7);
    EXPECT_EQ(c.press(Key::Tab, false).label, (Label{Element::player1, 0}));
    EXPECT_EQ(c.press(Key::End, false).label, (Label{Element::player1, 6}));
    EXPECT_EQ(c.press(Key::Tab, false).label, (Label{Element::yama}));
    EXPECT_EQ(c.press(Key::Tab, true).label, (Label{Element::ba}));
    EXPECT_EQ(c.dealt().label, std::nullopt);
}

} // namespace
} // namespace zorbin::view
