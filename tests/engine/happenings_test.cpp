// What the rules tell the table after each move, for a screen reader to say: each kind of
// move, and the order of what it tells.
#include "tests/engine/engine_fixture.h"

#include <ostream>

namespace zorbin {

void PrintTo(const Happening& h, std::ostream* out) {
    *out << "{kind " << static_cast<int>(h.kind) << ", seat " << h.seat << ", card " << h.card
         << ", count " << h.count << "}";
}

namespace test {
namespace {

using Kind = Happening::Kind;
using Told = std::vector<Happening>;

TEST_F(EngineTest, APlayTellsTheCardThenWhoseTurnItIs) {
    position(7, 0);
    hand(0, {40, 22, 5});
    game.playCard(1); // the blue 7
    EXPECT_EQ(table.told, (Told{{Kind::Played, 0, 22}, {Kind::TurnTo, 1, 22, 0}}));
}

// Each effect a card has on the turn is told between the card and the turn it leads to, in
// either order of play.
struct EffectCase {
    const char* name;
    int card;
    Told after;        // what follows the card itself
    int direction = 0; // the order of play when it is laid
};

// Named in test names by its own name, not by its bytes, which hold addresses.
void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

class EffectTest : public EngineTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectTest, TellsTheEffectBeforeTheTurn) {
    const EffectCase& c = GetParam();
    position(7, 0);
    m.direction = c.direction;
    hand(0, {c.card, 40, 41});
    game.playCard(0);
    Told want{{Kind::Played, 0, static_cast<CardId>(c.card)}};
    want.insert(want.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(table.told, want);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, EffectTest,
    ::testing::Values(
        EffectCase{"skip", 11, {{Kind::Skipped, 1}, {Kind::TurnTo, 2, 11, 0}}},
        EffectCase{"reverse", 10, {{Kind::Reversed, 0}, {Kind::TurnTo, 3, 10, 0}}},
        EffectCase{"drawTwo", 12, {{Kind::StackGrew, 0, 12, 2}, {Kind::TurnTo, 1, 12, 2}}},
        EffectCase{"skipBackwards", 11, {{Kind::Skipped, 3}, {Kind::TurnTo, 2, 11, 0}}, 1},
        EffectCase{"reverseBackwards", 10, {{Kind::Reversed, 0}, {Kind::TurnTo, 1, 10, 0}}, 1},
        EffectCase{
            "drawTwoBackwards", 12, {{Kind::StackGrew, 0, 12, 2}, {Kind::TurnTo, 3, 12, 2}}, 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EngineTest, AWildTellsTheColourChosenAndTheTopAsReCoded) {
    position(7, 0);
    hand(0, {13, 40, 41});
    table.colours = {ColourChoice::Blue};
    game.playCard(0);
    EXPECT_EQ(table.told,
              (Told{{Kind::Played, 0, 13}, {Kind::ColourChosen, 0, 28}, {Kind::TurnTo, 1, 28, 0}}));
}

TEST_F(EngineTest, TheLastCardButOneIsTold) {
    position(7, 0);
    hand(0, {5, 40});
    game.playCard(0);
    EXPECT_EQ(table.told,
              (Told{{Kind::Played, 0, 5}, {Kind::LastCard, 0}, {Kind::TurnTo, 1, 5, 0}}));
}

TEST_F(EngineTest, AWinTellsTheWinnerAndEverySeatsScoreAndNoTurn) {
    position(7, 0);
    hand(0, {5});
    hand(1, {3});      // 3
    hand(2, {13});     // a wild: 20
    hand(3, {14, 41}); // a draw four and a blue skip: 50 + 20
    m.scores = {10, 0, 0, -10, 0};
    game.playCard(0);
    EXPECT_EQ(table.told, (Told{{Kind::Played, 0, 5},
                                {Kind::Won, 0},
                                {Kind::Scored, 0, kNoCard, 10 + 3 + 20 + 70},
                                {Kind::Scored, 1, kNoCard, -3},
                                {Kind::Scored, 2, kNoCard, -20},
                                {Kind::Scored, 3, kNoCard, -10 - 70}}));
}

TEST_F(EngineTest, ADrawTellsHowManyCardsCameAndThatTheTurnPasses) {
    position(7, 1);
    m.cpuTurn = 1;
    hand(1, {40});
    stock({44, 45, 46});
    m.drawPenalty = 2;
    m.topCard = 12; // a red draw two pending
    game.drawCards(1);
    EXPECT_EQ(table.told, (Told{{Kind::Drew, 1, kNoCard, 2}, {Kind::TurnTo, 2, 12, 0}}));
}

TEST_F(EngineTest, AChallengeTellsWhoChallengedAndHowItWent) {
    position(7, 3);
    m.cpuTurn = 1;
    hand(3, {29, 3}); // a draw four, and still a red 3: the challenge succeeds
    hand(0, {30, 31});
    hand(1, {32});
    hand(2, {33});
    stock({40, 41, 42, 43, 44, 45, 46, 47, 48, 49});
    random.scriptPick(3, 4);
    table.answers = {Answer::Yes};
    game.playCard(0);
    ASSERT_GE(table.told.size(), 6u);
    EXPECT_EQ(Told(table.told.begin(), table.told.begin() + 6),
              (Told{{Kind::Played, 3, 29},
                    {Kind::StackGrew, 3, 29, 4},
                    {Kind::ColourChosen, 3, 59},
                    {Kind::Challenged, 0},
                    {Kind::ChallengeWon, 3},
                    {Kind::Drew, 3, kNoCard, 4}}));
}

// The first card's effect is applied as for a card laid by the human, so a number passes the
// turn to seat 1.
TEST_F(EngineTest, TheDealTellsTheFirstCardThenTheTurn) {
    random.scriptDeck(deckGiving({3, 28, 40, 59, 7, 16, 50}, 20));
    table.duringPause.emplace_back([this] { table.isClosing = true; });
    game.mnuStartClick();
    ASSERT_GE(table.told.size(), 2u);
    EXPECT_EQ(table.told[0], (Happening{Kind::Dealt, 0, 20}));
    EXPECT_EQ(table.told[1], (Happening{Kind::TurnTo, 1, 20, 0}));
}

// The cards the labels show are told by value, for a reader to name them by: the human's face
// up, the computers' face down, and the discard top as re-coded.
TEST_F(EngineTest, TheRulesSayWhichCardEachLabelShows) {
    for (int seat = 0; seat < 4; ++seat)
        for (int slot = 0; slot < 7; ++slot)
            table.showsCard({rowOf(seat), slot}, 5); // stale, to be overwritten
    const std::vector<int> order = deckGiving({3, 28, 40, 59, 7, 16, 50}, 20);
    random.scriptDeck(order);
    table.duringPause.emplace_back([this] { table.isClosing = true; });
    game.mnuStartClick();
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(table.card({Element::player1, slot}), m.hands[0][slot]) << slot;
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_EQ(table.card({rowOf(seat), slot}), kNoCard) << seat << " " << slot;
    }
    EXPECT_EQ(table.card({Element::ba}), 20);

    table.isClosing = false;
    position(7, 0);
    hand(0, {13, 40, 41});
    table.colours = {ColourChoice::Green};
    game.playCard(0);
    EXPECT_EQ(table.card({Element::ba}), 58);         // the wild, re-coded to green's block
    EXPECT_EQ(table.card({Element::player1, 0}), 40); // the row closed up
    EXPECT_EQ(table.card({Element::player1, 1}), 41);
}

} // namespace
} // namespace test
} // namespace zorbin
