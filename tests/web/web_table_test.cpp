// The table on a web page against a page of the tests' own: the page's events in (a deal, a
// card clicked, the pile, a key, the focus a screen reader moved, a dialog's answer), and what
// the table has the page do, and asks of the rules, out.
#include "tests/web/fake_page.h"
#include "view/elements.h"
#include "web/web_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace zorbin::web {
namespace {

using fake_page::Call;
using page::EventKind;
using view::keyboard::Key;

// The page knows a label by its position in the element table alone, so expectations are written
// in those numbers. The result of positionOf() is dereferenced unchecked: pass only labels that
// the table holds.
int at(Label label) {
    return static_cast<int>(*view::positionOf(label));
}
int card(int index) {
    return at({Element::player1, index});
}
const int kPile = at({Element::yama});
const int kTop = at({Element::ba});

// A key travels in the event's number, as the enumerator's value.
page::Event pressed(Key key) {
    return {EventKind::Key, static_cast<int>(key)};
}

// What the rules were asked, as the log shows it.
Call laid(int index) {
    // Here the log entry's label field holds the card's index in the human's row, not a position
    // in the element table. Compare it with laid(), never with card().
    return {"rules: card", index};
}
const Call kDrew{"rules: pile"};
const Call kDealt{"rules: start"};
const Call kAbout{"rules: about"};

// The entries of a log that are one of `whats`, in order.
std::vector<Call> only(const std::vector<Call>& log, std::initializer_list<const char*> whats) {
    // Drops the entries a test does not care about, so that an exact comparison of the rest checks
    // both their order and their count. The names are compared by content, because call.what is a
    // std::string.
    std::vector<Call> kept;
    std::copy_if(log.begin(), log.end(), std::back_inserter(kept), [&](const Call& call) {
        return std::find(whats.begin(), whats.end(), call.what) != whats.end();
    });
    return kept;
}
bool logged(const std::vector<Call>& log, const std::string& what) {
    return std::any_of(log.begin(), log.end(), [&](const Call& call) { return call.what == what; });
}
// Where the page's focus was put last: a label, -1 for the table itself, -2 for never.
int lastFocus(const std::vector<Call>& log) {
    // A focus call on -1 is a real move, to the table itself, so a log with no move needs a value
    // of its own. A test that expects -1 therefore fails if the table never placed the focus.
    const std::vector<Call> moves = only(log, {"focus"});
    return moves.empty() ? -2 : moves.back().label;
}

// A web table on the fake page, its rules' handlers writing to the page's log, with the
// human's row showing `cards` cards.
class WebTableTest : public testing::Test {
protected:
    // The order matters. The page's record is shared by the whole process, so it is cleared first;
    // the handlers are in place before the table opens; and the log is emptied last, so that a
    // test sees none of the calls made by open() or showRow().
    explicit WebTableTest(int cards = 7) {
        fake_page::reset();
        table.setHandlers({.start = [] { fake_page::record(kDealt); },
                           .about =
                               [this] {
                                   // Logged before the box opens, so the request stands ahead of
                                   // the box in the log. showAbout() then waits for an answer, so
                                   // a test that feeds About has to feed an Answer after it for
                                   // the box to return.
                                   fake_page::record(kAbout);
                                   table.showAbout();
                               },
                           .yama = [] { fake_page::record(kDrew); },
                           .card = [](int index) { fake_page::record(laid(index)); }});
        table.open();
        showRow(cards);
        fake_page::take();
    }

    // Sets each slot of the row, hidden ones too, so a second call with a smaller number shrinks
    // the row: after showRow(7), showRow(4) leaves slots 0 to 3 visible.
    void showRow(int cards) {
        for (int slot = 0; slot < kRowSlots; ++slot)
            table.setVisible({Element::player1, slot}, slot < cards);
    }

    // Hands the table `events` and lets it handle them all, as the page's loop does; the log.
    std::vector<Call> play(const std::vector<page::Event>& events) {
        // run() is left here by the exception that the page throws once the queue is empty, so by
        // then the events have been handled. The table keeps its focus and row from one play() to
        // the next; the log starts afresh, apart from calls made in between.
        fake_page::feed(events);
        EXPECT_THROW(table.run(), fake_page::NoMoreEvents);
        return fake_page::take();
    }

    // The argument is the length of a pause in milliseconds, which the pause tests below count on.
    WebTable table{1000};
};

// --- The page's events reach the rules ----------------------------------------------------

struct EventCase {
    // Used as the test's name as well, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<page::Event> events;
    std::vector<Call> asked;
};

void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture is shared with the plain tests, so the parameter comes from a second base instead of
// TestWithParam, which would bring in testing::Test twice.
class PageEvents : public WebTableTest, public testing::WithParamInterface<EventCase> {};

// Filtering on all four requests means that an unexpected one fails the test too: strayAnswer and
// none expect an empty list.
TEST_P(PageEvents, AskTheRulesWhatAClickWould) {
    const EventCase& c = GetParam();
    const std::vector<Call> have =
        only(play(c.events), {"rules: start", "rules: about", "rules: card", "rules: pile"});
    EXPECT_EQ(have, c.asked);
}

// The about case carries an Answer because its handler opens a box that waits for one. The inOrder
// case mixes cards and the pile to show that requests reach the rules in the order the events
// came.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PageEvents,
    testing::Values(EventCase{"start", {{EventKind::Start}}, {kDealt}},
                    EventCase{"about", {{EventKind::About}, {EventKind::Answer}}, {kAbout}},
                    EventCase{"aCard", {{EventKind::Card, 4}}, {laid(4)}},
                    EventCase{"thePile", {{EventKind::Yama}}, {kDrew}},
                    EventCase{"inOrder",
                              {{EventKind::Card, 2}, {EventKind::Yama}, {EventKind::Card, 0}},
                              {laid(2), kDrew, laid(0)}},
                    // An answer that no dialog waits for, and nothing at all.
                    EventCase{"strayAnswer", {{EventKind::Answer, 0}}, {}},
                    EventCase{"none", {{EventKind::None}}, {}}),
    [](const testing::TestParamInfo<EventCase>& info) { return info.param.name; });

// The Tab comes first so that the focus is on a card before the deal; the last move must then be
// the one back to the table, -1.
TEST_F(WebTableTest, ADealGivesTheKeyboardBackToTheTable) {
    const std::vector<Call> have = play({pressed(Key::Tab), {EventKind::Start}});
    EXPECT_EQ(lastFocus(have), -1);
}

// --- The keys play the table, and the focus follows ----------------------------------------

struct KeyCase {
    const char* name;
    int cards; // in the human's row
    std::vector<page::Event> events;
    std::vector<Call> asked;
    int focus; // the page's focus once the table has handled them: a label, or -1
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class TableKeys : public WebTableTest, public testing::WithParamInterface<KeyCase> {
protected:
    // The row must be filled while the base is built, before the test body runs. GetParam() can be
    // called this early because it is static and GoogleTest sets the parameter before it
    // constructs the fixture.
    TableKeys() : WebTableTest(GetParam().cards) {}
};

// Both results are checked in each case, so a key that should only move the focus fails if it also
// lays a card or draws.
TEST_P(TableKeys, MoveTheFocusAndAct) {
    const KeyCase& c = GetParam();
    const std::vector<Call> have = play(c.events);
    EXPECT_EQ(only(have, {"rules: card", "rules: pile"}), c.asked);
    EXPECT_EQ(lastFocus(have), c.focus);
}

const page::Event kTab = pressed(Key::Tab);

// The stops go round in the order row, pile, top. In fourthTabComesBackToTheCard the first Tab
// lands on card 0, Right moves to card 1, and three more Tabs pass the pile and the top and return
// to card 1: the row remembers its place. With 0 cards the row is no stop, so the first Tab goes
// to the pile. BackTab walks the other way, from the row or from no focus to the top.
INSTANTIATE_TEST_SUITE_P(
    EveryStop, TableKeys,
    testing::Values(
        KeyCase{"tabLandsOnTheFirstCard", 7, {kTab}, {}, card(0)},
        KeyCase{"rightMovesAlongTheRow",
                7,
                {kTab, pressed(Key::Right), pressed(Key::Right)},
                {},
                card(2)},
        KeyCase{"leftStopsAtTheFirstCard", 7, {kTab, pressed(Key::Left)}, {}, card(0)},
        KeyCase{"endGoesToTheLastCard", 7, {kTab, pressed(Key::End)}, {}, card(6)},
        KeyCase{"homeGoesBackToTheFirst",
                7,
                {kTab, pressed(Key::End), pressed(Key::Home)},
                {},
                card(0)},
        KeyCase{"rightStopsAtTheLastCard",
                2,
                {kTab, pressed(Key::Right), pressed(Key::Right)},
                {},
                card(1)},
        KeyCase{"enterLaysTheFocusedCard",
                7,
                {kTab, pressed(Key::Right), pressed(Key::Enter)},
                {laid(1)},
                card(1)},
        KeyCase{"spaceLaysItToo", 7, {kTab, pressed(Key::Space)}, {laid(0)}, card(0)},
        KeyCase{"secondTabReachesThePile", 7, {kTab, kTab}, {}, kPile},
        KeyCase{"enterOnThePileDraws", 7, {kTab, kTab, pressed(Key::Enter)}, {kDrew}, kPile},
        KeyCase{"thirdTabReachesTheTop", 7, {kTab, kTab, kTab}, {}, kTop},
        KeyCase{"enterOnTheTopDoesNothing", 7, {kTab, kTab, kTab, pressed(Key::Enter)}, {}, kTop},
        KeyCase{"fourthTabComesBackToTheCard",
                7,
                {kTab, pressed(Key::Right), kTab, kTab, kTab},
                {},
                card(1)},
        KeyCase{"backTabFirstReachesTheTop", 7, {pressed(Key::BackTab)}, {}, kTop},
        KeyCase{"backTabFromTheRowReachesTheTop", 7, {kTab, pressed(Key::BackTab)}, {}, kTop},
        KeyCase{"anEmptyRowIsPassedOver", 0, {kTab}, {}, kPile},
        KeyCase{"enterBeforeAnyTabDoesNothing", 7, {pressed(Key::Enter)}, {}, -1},
        KeyCase{"arrowsOffTheRowDoNothing", 7, {kTab, kTab, pressed(Key::Right)}, {}, kPile},
        // A screen reader moved the focus itself: the keys go on from there.
        KeyCase{"enterOnTheCardAReaderFocused",
                7,
                {{EventKind::Focus, card(3)}, pressed(Key::Enter)},
                {laid(3)},
                card(3)},
        KeyCase{"rightFromTheCardAReaderFocused",
                7,
                {{EventKind::Focus, card(3)}, pressed(Key::Right)},
                {},
                card(4)},
        KeyCase{"enterOnThePileAReaderFocused",
                7,
                {{EventKind::Focus, kPile}, pressed(Key::Enter)},
                {kDrew},
                kPile},
        KeyCase{"enterOnTheTopAReaderFocusedDoesNothing",
                7,
                {{EventKind::Focus, kTop}, pressed(Key::Enter)},
                {},
                kTop},
        KeyCase{"aReaderOnALabelNoStopLeavesTheKeys",
                7,
                {kTab,
                 pressed(Key::Right),
                 {EventKind::Focus, at({Element::Label5})},
                 pressed(Key::Enter)},
                {laid(1)},
                card(1)},
        // A click moves no focus: the keyboard's stays where it was.
        KeyCase{"aClickLeavesTheFocus",
                7,
                {kTab, pressed(Key::Right), {EventKind::Card, 5}},
                {laid(5)},
                card(1)}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// The clicks have to be played before the Tab, on the same table: the first line shows that a
// mouse alone leaves the focus unshown, the second that a key brings it out.
TEST_F(WebTableTest, TheFocusShowsFromTheFirstKeyOnly) {
    EXPECT_FALSE(logged(play({{EventKind::Card, 1}, {EventKind::Yama}}), "showFocus"));
    EXPECT_TRUE(logged(play({kTab}), "showFocus"));
}

// End puts the focus on card 6, which the shrunken row of four no longer shows. The focus falls
// back to card 3, and Right cannot go past it.
TEST_F(WebTableTest, ARowThatShrinksKeepsTheFocusOnItsLastCard) {
    play({kTab, pressed(Key::End)});
    showRow(4);
    EXPECT_EQ(lastFocus(play({pressed(Key::Right)})), card(3));
}

// With no card left there is nothing in the row to fall back to, so the next key sends the focus
// to the table, -1, and not on to the pile.
TEST_F(WebTableTest, AnEmptiedRowGivesTheFocusToTheTable) {
    play({kTab, pressed(Key::Right)});
    showRow(0);
    EXPECT_EQ(lastFocus(play({pressed(Key::Left)})), -1);
}

// --- The dialogs' answers ------------------------------------------------------------------

struct QuestionCase {
    // The default button and the pressed one vary separately, because the first may change only
    // how the question opens and the second only what ask() returns.
    const char* name;
    Answer defaultButton;
    Answer pressed;
    const char* opened;
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class Questions : public WebTableTest, public testing::WithParamInterface<QuestionCase> {};

// The answer is fed before ask() is called, since ask() does not return until it has taken one;
// with an empty queue the page would throw instead. The second check also shows that the question
// opened once, with its text unchanged.
TEST_P(Questions, AnswerAsThePagePressed) {
    const QuestionCase& c = GetParam();
    fake_page::feed({{EventKind::Answer, static_cast<int>(c.pressed)}});
    EXPECT_EQ(table.ask("もう一度？", c.defaultButton), c.pressed);
    EXPECT_EQ(only(fake_page::take(), {"question, Yes first", "question, No first"}),
              (std::vector<Call>{{c.opened, -1, "もう一度？"}}));
}

INSTANTIATE_TEST_SUITE_P(
    BothButtons, Questions,
    testing::Values(QuestionCase{"yesOfYesFirst", Answer::Yes, Answer::Yes, "question, Yes first"},
                    QuestionCase{"noOfYesFirst", Answer::Yes, Answer::No, "question, Yes first"},
                    QuestionCase{"yesOfNoFirst", Answer::No, Answer::Yes, "question, No first"},
                    QuestionCase{"noOfNoFirst", Answer::No, Answer::No, "question, No first"}),
    [](const testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

struct ColourCase {
    const char* name;
    // A plain int and not a ColourChoice, so that the cases can hold numbers that are no
    // enumerator.
    int answer; // as the page reports it
    ColourChoice chosen;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

class Colours : public WebTableTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(Colours, AreTheButtonPressedOrClosed) {
    const ColourCase& c = GetParam();
    fake_page::feed({{EventKind::Answer, c.answer}});
    EXPECT_EQ(table.chooseColour(), c.chosen);
    EXPECT_TRUE(logged(fake_page::take(), "colours"));
}

constexpr int number(ColourChoice choice) {
    return static_cast<int>(choice);
}

// The last two cases lie just outside the enumerators, one past Closed and one below 0. Both must
// come back as Closed, so the caller never receives a value outside the enum.
INSTANTIATE_TEST_SUITE_P(
    EveryButton, Colours,
    testing::Values(ColourCase{"red", number(ColourChoice::Red), ColourChoice::Red},
                    ColourCase{"blue", number(ColourChoice::Blue), ColourChoice::Blue},
                    ColourCase{"yellow", number(ColourChoice::Yellow), ColourChoice::Yellow},
                    ColourCase{"green", number(ColourChoice::Green), ColourChoice::Green},
                    ColourCase{"closeBox", number(ColourChoice::Closed), ColourChoice::Closed},
                    // An answer no button gives is no colour.
                    ColourCase{"pastTheButtons", number(ColourChoice::Closed) + 1,
                               ColourChoice::Closed},
                    ColourCase{"negative", -1, ColourChoice::Closed}),
    [](const testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

// While a box waits, the page's other events are handled as ever, and the box returns with
// its answer, leaving what came after it for later.
TEST_F(WebTableTest, AMessageWaitsForItsAnswerHandlingTheRest) {
    // The answer stands between two requests on purpose. The card ahead of it is handled while the
    // box is open, and the pile behind it stays in the queue, which is why the log lacks it and
    // drained() is false.
    fake_page::feed({{EventKind::Card, 2}, {EventKind::Answer, 0}, {EventKind::Yama}});
    table.message("出せません");
    const std::vector<Call> have = fake_page::take();
    EXPECT_EQ(only(have, {"message", "rules: card", "rules: pile"}),
              (std::vector<Call>{{"message", -1, "出せません"}, laid(2)}));
    EXPECT_FALSE(fake_page::drained());
}

// Here the answer is last, so the pile is drawn from while the box is open and the queue ends
// empty.
TEST_F(WebTableTest, TheAboutBoxWaitsForItsAnswer) {
    fake_page::feed({{EventKind::Yama}, {EventKind::Answer, 0}});
    table.showAbout();
    EXPECT_EQ(only(fake_page::take(), {"about box", "rules: pile"}),
              (std::vector<Call>{{"about box"}, kDrew}));
    EXPECT_TRUE(fake_page::drained());
}

// --- The pause ----------------------------------------------------------------------------

TEST_F(WebTableTest, APauseLastsItsTimeOnThePagesClock) {
    // Both tables wait on the one page clock, so the times add up: 100 for the first pause, then
    // 1000 more from the fixture's table makes 1100.
    WebTable quick(100);
    quick.pause();
    EXPECT_EQ(fake_page::clock(), 100.0);
    table.pause();
    EXPECT_EQ(fake_page::clock(), 1100.0);
}

// The pause takes the card, then About, whose handler opens a box inside the pause; that box uses
// up the Answer and the pause goes on. Fed events take no time on this clock, so the whole 1000
// milliseconds still pass.
TEST_F(WebTableTest, APauseHandlesThePagesEventsAndABoxOpenedFromOne) {
    fake_page::feed({{EventKind::Card, 3}, {EventKind::About}, {EventKind::Answer, 0}});
    table.pause();
    EXPECT_EQ(only(fake_page::take(), {"rules: card", "rules: about", "about box"}),
              (std::vector<Call>{laid(3), kAbout, {"about box"}}));
    EXPECT_EQ(fake_page::clock(), 1000.0);
}

// --- What the page shows and names ---------------------------------------------------------

TEST_F(WebTableTest, OpenBuildsThePageAndNamesEveryLabelAsTheViewDoes) {
    // Clears what the fixture's own table left, so the log belongs to the second table alone. The
    // build must be its first entry, as the names that follow are set on labels the page has to
    // have made.
    fake_page::reset();
    WebTable fresh;
    fresh.open();
    const std::vector<Call> have = fake_page::take();
    ASSERT_FALSE(have.empty());
    EXPECT_EQ(have.front(), Call{"build"});
    std::vector<Call> want;
    for (std::size_t i = 0; i < view::kTableLabels; ++i) {
        const view::LabelEntry& entry = view::kLabelEntries[i];
        // The expected names come from the view's own function, with the starting caption and no
        // card. A label whose name is empty is left out, so open() must make no name call for it.
        if (std::string name = view::readerName(entry, entry.look.caption, std::nullopt);
            !name.empty())
            want.emplace_back("name", static_cast<int>(i), std::move(name));
    }
    EXPECT_EQ(only(have, {"name"}), want);
}

// The whole log is compared, unfiltered: the second, equal caption must add no entry at all, and
// the first must send the caption ahead of the name.
TEST_F(WebTableTest, ANewCaptionRenamesItsLabelOnce) {
    const Label turn{Element::Label5};
    const std::string caption = "プレーヤー　2";
    table.setCaption(turn, caption);
    table.setCaption(turn, caption);
    const view::LabelEntry& entry = view::kLabelEntries[static_cast<std::size_t>(at(turn))];
    EXPECT_EQ(
        fake_page::take(),
        (std::vector<Call>{{"caption", at(turn), caption},
                           {"name", at(turn), view::readerName(entry, caption, std::nullopt)}}));
}

// No caption has been set on this slot, so the expected name is worked out from its starting
// caption together with the card.
TEST_F(WebTableTest, ACardShownRenamesItsLabel) {
    const Label slot{Element::player1, 2};
    const CardId redSeven = 7;
    table.showsCard(slot, redSeven);
    const view::LabelEntry& entry = view::kLabelEntries[static_cast<std::size_t>(at(slot))];
    EXPECT_EQ(only(fake_page::take(), {"name"}),
              (std::vector<Call>{
                  {"name", at(slot), view::readerName(entry, entry.look.caption, redSeven)}}));
}

// The log is compared whole, so each setter must make exactly one page call, in the order called.
// Busy concerns the page and not a label, hence no position.
TEST_F(WebTableTest, ColoursAndVisibilityGoToTheLabelThePageKnows) {
    const Label score{Element::tensu, 3};
    table.setBackColour(score, {255, 0, 0});
    table.setTextColour(score, {0, 0, 255});
    table.setVisible(score, false);
    table.setBusy(true);
    EXPECT_EQ(fake_page::take(), (std::vector<Call>{{"back", at(score), "#ff0000"},
                                                    {"text", at(score), "#0000ff"},
                                                    {"hidden", at(score)},
                                                    {"busy"}}));
}

// --- What is said --------------------------------------------------------------------------

TEST_F(WebTableTest, TheTopDescribesWhatHappened) {
    // One event may lead to several descriptions, so the last is the one checked. The assertion
    // that there is one keeps back() from being called on an empty vector.
    table.tell({Happening::Kind::Dealt, 0, 7});
    const std::vector<Call> have = only(fake_page::take(), {"description"});
    ASSERT_FALSE(have.empty());
    EXPECT_EQ(have.back().label, kTop);
    EXPECT_FALSE(have.back().text.empty());
}

// tell() alone leaves the sentence waiting; opening the box is what brings it out, and it must
// come first. The Answer lets message() return, and the size is asserted before the entries are
// indexed.
TEST_F(WebTableTest, WhatHappenedIsSaidBeforeABoxOpens) {
    table.tell({Happening::Kind::Dealt, 0, 7});
    fake_page::feed({{EventKind::Answer, 0}});
    table.message("出せません");
    const std::vector<Call> have = only(fake_page::take(), {"say", "message"});
    ASSERT_EQ(have.size(), 2U);
    EXPECT_EQ(have[0].what, "say");
    EXPECT_FALSE(have[0].text.empty());
    EXPECT_EQ(have[1].what, "message");
}

} // namespace
} // namespace zorbin::web
