#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

class ComputerTest : public EngineTest {
protected:
    // Seat 1 to move with `cards` on `top`; stops the loop after seat 1's move.
    void seat1Moves(int top, int penalty, const std::vector<int>& cards) {
        position(top, 1);
        m.drawPenalty = penalty;
        hand(0, {30, 31, 32});
        hand(1, cards);
        hand(2, {51, 52});
        hand(3, {53, 54});
        stock({37, 38, 39, 45, 46, 47, 48, 49});
        buryTheRest();
        table.duringPause = {[] {}, [this] { table.isClosing = true; }};
        game.computerTurns();
    }
};

struct ChoiceCase {
    const char* name;
    int top, penalty;
    std::vector<int> cards;
    int wantTop;          // the card played, or -1 when the seat draws
    const char* wantFace; // what the discard top then shows
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ComputerChoice : public ComputerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ComputerChoice, PlaysTheFirstFittingSlot) {
    const ChoiceCase& c = GetParam();
    const int before = static_cast<int>(c.cards.size());
    random.scriptPick(0, 4);
    seat1Moves(c.top, c.penalty, c.cards);
    if (c.wantTop < 0) {
        EXPECT_GT(m.handCount[1], before);
    } else {
        EXPECT_EQ(m.handCount[1], before - 1);
        EXPECT_EQ(table.caption({Element::ba}), c.wantFace);
        EXPECT_EQ(m.prevTopCard, c.top);
    }
    EXPECT_EQ(m.cpuTurn, 0);
    EXPECT_FALSE(table.busy);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ComputerChoice,
    ::testing::Values(ChoiceCase{"WildInSlot0BeforeANumber", 7, 1, {43, 20, 33, 3}, 43, "W"},
                      ChoiceCase{"D2OnARunningD2Stack", 42, 2, {35, 3, 27, 12}, 27, "D2"},
                      ChoiceCase{"NoD2DrawsTheStack", 42, 2, {35, 3, 44}, -1, ""},
                      ChoiceCase{"OnlyD4OnAD4Stack", 14, 4, {12, 13, 3, 59}, 59, "D4"},
                      ChoiceCase{"FreshD2MatchesColour", 42, 1, {3, 36}, 36, "6"},
                      ChoiceCase{"FreshD2MatchesAnyD2", 42, 1, {3, 12}, 12, "D2"},
                      ChoiceCase{"BlueWildRejectsRedD2", 28, 1, {12, 16}, 16, "1"},
                      ChoiceCase{"NothingFitsDraws", 7, 1, {40, 41}, -1, ""}),
    [](const auto& test) { return std::string(test.param.name); });

// The loop plays seat after seat, one pause each, until seat 0 is to move, a seat goes out or
// the program closes; it always ends with the busy pointer off and cpuTurn 0.
TEST_F(ComputerTest, TheLoopRunsUntilTheHumanTheEndOrClosing) {
    struct Case {
        const char* name;
        std::vector<int> seat1;
        bool closeAtFirstPause;
        int wantPauses, wantTurn, wantGameOn, wantTop, wantSeat1Count;
    };
    const Case cases[] = {
        {"each seat moves once and seat 0 is next", {3, 40}, false, 3, 0, 1, 5, 1},
        {"seat 1 goes out", {3}, false, 1, 2, 0, 3, 0},
        {"closing during the first pause", {3, 40}, true, 1, 1, 1, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m = Module1{};
        table = FakeTable{};
        position(7, 1);
        hand(0, {30, 31});
        hand(1, c.seat1);
        hand(2, {4, 41});
        hand(3, {5, 42});
        buryTheRest();
        if (c.closeAtFirstPause)
            table.duringPause = {[this] { table.isClosing = true; }};
        game.computerTurns();
        EXPECT_EQ(table.pauses, c.wantPauses);
        EXPECT_EQ(m.turn, c.wantTurn);
        EXPECT_EQ(m.gameOn, c.wantGameOn);
        EXPECT_EQ(m.topCard, c.wantTop);
        EXPECT_EQ(m.handCount[1], c.wantSeat1Count);
        EXPECT_EQ(m.cpuTurn, 0);
        EXPECT_FALSE(table.busy);
    }
}

TEST_F(ComputerTest, ClicksDuringAPauseDoNothing) {
    position(7, 1);
    hand(0, {3, 31});
    hand(1, {4, 40});
    hand(2, {5, 41});
    hand(3, {6, 42});
    stock({50, 51});
    buryTheRest();
    std::vector<Module1> seen;
    table.everyPause = [&] {
        const Module1 before = m;
        game.cardClick(Element::player1, 0);
        game.yamaClick();
        game.mnuStartClick();
        game.cardClick(Element::player2, 0);
        EXPECT_EQ(m.hands, before.hands);
        EXPECT_EQ(m.deckTop, before.deckTop);
        EXPECT_EQ(m.topCard, before.topCard);
        EXPECT_EQ(m.turn, before.turn);
        seen.push_back(m);
    };
    game.mnuHelpAboutClick();
    game.computerTurns();
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(std::count(table.log.begin(), table.log.end(), "about"), 1);
}

TEST_F(ComputerTest, NothingIsShownOnceTheProgramIsClosing) {
    // A quit while the challenge question is open: the rest of the move runs silently.
    position(7, 3);
    hand(0, {30, 31});
    hand(3, {29});
    table.isClosing = true;
    m.cpuTurn = 1;
    game.playCard(0);
    EXPECT_TRUE(table.messages().empty());
    for (const auto& line : table.log)
        EXPECT_EQ(line.rfind("ask:", 0), std::string::npos) << line;
}

} // namespace
} // namespace zorbin::test
