// The table's keys: with the focus here and this many cards in the row, a key moves the focus
// there and does this.
#include "view/keyboard.h"

#include <gtest/gtest.h>

namespace zorbin::view::keyboard {
namespace {

struct KeyCase {
    const char* name;
    Key key;
    Focus before;
    int cards;
    Outcome after;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class TableKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(TableKeys, MoveTheFocusAndAct) {
    const KeyCase& c = GetParam();
    const Outcome got = press(c.key, c.before, c.cards);
    EXPECT_EQ(got.focus.stop, c.after.focus.stop);
    EXPECT_EQ(got.focus.card, c.after.focus.card);
    EXPECT_EQ(got.action, c.after.action);
    EXPECT_EQ(got.handled, c.after.handled);
}

constexpr Outcome moved(Stop stop, int card = 0) {
    return {{stop, card}, Action::None, true};
}

INSTANTIATE_TEST_SUITE_P(
    EveryStop, TableKeys,
    testing::Values(
        // Tab order: row, pile, discard top, round again; Shift+Tab the other way.
        KeyCase{"firstTabLandsInTheRow", Key::Tab, {Stop::None, 0}, 7, moved(Stop::Row)},
        KeyCase{"rowToPile", Key::Tab, {Stop::Row, 3}, 7, moved(Stop::Pile, 3)},
        KeyCase{"pileToDiscard", Key::Tab, {Stop::Pile, 3}, 7, moved(Stop::Discard, 3)},
        KeyCase{"discardBackToTheCardLeft", Key::Tab, {Stop::Discard, 3}, 7, moved(Stop::Row, 3)},
        KeyCase{"backFromNothingToDiscard", Key::BackTab, {Stop::None, 0}, 7, moved(Stop::Discard)},
        KeyCase{"backFromRowToDiscard", Key::BackTab, {Stop::Row, 2}, 7, moved(Stop::Discard, 2)},
        KeyCase{"backFromPileToRow", Key::BackTab, {Stop::Pile, 2}, 7, moved(Stop::Row, 2)},
        // An empty row (before a deal, after a win) is no stop.
        KeyCase{"emptyRowIsPassedOver", Key::Tab, {Stop::Discard, 0}, 0, moved(Stop::Pile)},
        KeyCase{"firstTabWithNoCards", Key::Tab, {Stop::None, 0}, 0, moved(Stop::Pile)},
        KeyCase{"backPastTheEmptyRow", Key::BackTab, {Stop::Pile, 0}, 0, moved(Stop::Discard)},
        // A card remembered past the row's end comes back as its last card.
        KeyCase{"rowShrankMeanwhile", Key::Tab, {Stop::Discard, 6}, 4, moved(Stop::Row, 3)},
        // Within the row.
        KeyCase{"left", Key::Left, {Stop::Row, 3}, 7, moved(Stop::Row, 2)},
        KeyCase{"leftStopsAtTheFirst", Key::Left, {Stop::Row, 0}, 7, moved(Stop::Row, 0)},
        KeyCase{"right", Key::Right, {Stop::Row, 3}, 7, moved(Stop::Row, 4)},
        KeyCase{"rightStopsAtTheLast", Key::Right, {Stop::Row, 6}, 7, moved(Stop::Row, 6)},
        KeyCase{"home", Key::Home, {Stop::Row, 5}, 7, moved(Stop::Row, 0)},
        KeyCase{"end", Key::End, {Stop::Row, 1}, 7, moved(Stop::Row, 6)},
        KeyCase{"arrowsAreNotThePiles",
                Key::Right,
                {Stop::Pile, 1},
                7,
                {{Stop::Pile, 1}, Action::None, false}},
        KeyCase{"arrowsAreNotTheDiscards",
                Key::Home,
                {Stop::Discard, 1},
                7,
                {{Stop::Discard, 1}, Action::None, false}},
        // Enter and Space do what a click does.
        KeyCase{"enterLaysTheCard",
                Key::Enter,
                {Stop::Row, 4},
                7,
                {{Stop::Row, 4}, Action::LayCard, true}},
        KeyCase{"spaceLaysTheCard",
                Key::Space,
                {Stop::Row, 0},
                1,
                {{Stop::Row, 0}, Action::LayCard, true}},
        KeyCase{"enterOnThePileDraws",
                Key::Enter,
                {Stop::Pile, 2},
                7,
                {{Stop::Pile, 2}, Action::Draw, true}},
        KeyCase{"spaceOnThePileDraws",
                Key::Space,
                {Stop::Pile, 2},
                7,
                {{Stop::Pile, 2}, Action::Draw, true}},
        KeyCase{"enterOnTheDiscardDoesNothing",
                Key::Enter,
                {Stop::Discard, 0},
                7,
                {{Stop::Discard, 0}, Action::None, true}},
        KeyCase{"enterWithNoStopIsTheWindows",
                Key::Enter,
                {Stop::None, 0},
                7,
                {{Stop::None, 0}, Action::None, false}},
        KeyCase{"enterOnAnEmptyRowLaysNothing",
                Key::Enter,
                {Stop::Row, 0},
                0,
                {{Stop::None, 0}, Action::None, false}}),
    [](const testing::TestParamInfo<KeyCase>& test) { return test.param.name; });

TEST(AfterAMove, TheFocusStaysOnTheCardNowInThatPlace) {
    EXPECT_EQ(settle({Stop::Row, 2}, 6), (Focus{Stop::Row, 2}));   // its right neighbour slid in
    EXPECT_EQ(settle({Stop::Row, 6}, 6), (Focus{Stop::Row, 5}));   // the last was laid
    EXPECT_EQ(settle({Stop::Row, 0}, 0), (Focus{Stop::None, 0}));  // the row is empty
    EXPECT_EQ(settle({Stop::Pile, 9}, 3), (Focus{Stop::Pile, 2})); // the pile keeps it
}

TEST(FocusLabels, AreTheHumansCardThePileAndTheDiscard) {
    EXPECT_EQ(labelOf({Stop::Row, 4}), (Label{Element::player1, 4}));
    EXPECT_EQ(labelOf({Stop::Pile, 4}), (Label{Element::yama}));
    EXPECT_EQ(labelOf({Stop::Discard, 4}), (Label{Element::ba}));
    EXPECT_EQ(labelOf({Stop::None, 4}), std::nullopt);
}

} // namespace
} // namespace zorbin::view::keyboard
