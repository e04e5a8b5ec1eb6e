// One action at a time: a click that reaches the rules while a window of the human's action is
// open (a nested event loop delivers it) changes nothing, as one during the computers' turns.
#include "engine/texts.h"
#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

class OneAction : public EngineTest {
protected:
    // Seats 1 to 3 each hold a red number, so after seat 0 they play one round and hand the
    // turn back.
    void computersHoldRedNumbers() {
        hand(1, {1, 2});
        hand(2, {4, 5});
        hand(3, {6, 8});
    }

    // Every event the window can send, as a double click or an impatient user would.
    void clickEverything() {
        for (int slot = 0; slot < 3; ++slot)
            game.cardClick(Element::player1, slot);
        game.yamaClick();
        game.mnuStartClick();
        game.mnuHelpAboutClick();
    }

    // While each window opens, every event is sent and must leave the record as it was.
    void clickEverythingWhileOpen() {
        table.whileOpen = [this] {
            if (insideAWindow)
                return; // a window the stray events opened: the check below reports it
            insideAWindow = true;
            const Module1 before = m;
            const std::size_t logged = table.log.size();
            clickEverything();
            EXPECT_EQ(m, before);
            EXPECT_EQ(table.log.size(), logged) << table.log.back();
            ++windowsSeen;
            insideAWindow = false;
        };
    }

    int windowsSeen = 0;
    bool insideAWindow = false;
};

TEST_F(OneAction, ThePileClickedAgainWhileThePlayDrawnQuestionIsOpen) {
    position(7, 0);
    hand(0, {50});
    computersHoldRedNumbers();
    stock({40, 41, 3}); // the red 3 is drawn and fits
    buryTheRest();
    table.answers = {Answer::Yes};
    clickEverythingWhileOpen();
    game.yamaClick();
    EXPECT_EQ(windowsSeen, 1);
    EXPECT_EQ(
        std::count(table.log.begin(), table.log.end(), "ask: 切りますか？ [default Yes] -> Yes"),
        1);
    EXPECT_TRUE(table.messages().empty());
    EXPECT_EQ(handOf(0), std::vector<int>{50});
    EXPECT_EQ(m.deckTop, 1);
    EXPECT_EQ(m.turn, 0);
    EXPECT_EQ(m.topCard, 6); // seat 3's red 6, after one round
}

TEST_F(OneAction, AWildAndThenAnotherCardWhileTheColourDialogIsOpen) {
    // The green W, then the green 6 and the green 7 clicked behind the dialog.
    position(50, 0);
    hand(0, {58, 51, 52});
    hand(1, {16, 17});
    hand(2, {18, 19});
    hand(3, {20, 21});
    buryTheRest();
    table.colours = {ColourChoice::Blue};
    clickEverythingWhileOpen();
    game.cardClick(Element::player1, 0);
    EXPECT_EQ(windowsSeen, 1);
    EXPECT_TRUE(table.messages().empty());
    EXPECT_EQ(handOf(0), (std::vector<int>{51, 52}));
    // The W turned blue, and the computers went on in blue.
    EXPECT_EQ(handOf(1), std::vector<int>{17});
    EXPECT_EQ(m.topCard, 20);
    EXPECT_EQ(m.turn, 0);
}

TEST_F(OneAction, ARefusedCardClickedAgainWhileItsMessageIsOpen) {
    position(7, 0);
    hand(0, {40, 3});
    buryTheRest();
    clickEverythingWhileOpen();
    game.cardClick(Element::player1, 0);
    EXPECT_EQ(windowsSeen, 1);
    EXPECT_EQ(table.messages(), std::vector<std::string>{"このカードは出せません"});
    EXPECT_EQ(handOf(0), (std::vector<int>{40, 3}));
}

TEST_F(OneAction, TheAboutBoxOpensInAPauseButNeverOverAnotherWindow) {
    position(7, 1);
    hand(0, {30, 31});
    computersHoldRedNumbers();
    buryTheRest();
    table.duringPause = {[this] { game.mnuHelpAboutClick(); }};
    clickEverythingWhileOpen();
    game.computerTurns();
    EXPECT_EQ(windowsSeen, 1); // the About box, with every event sent while it was open
    EXPECT_EQ(std::count(table.log.begin(), table.log.end(), "about"), 1);
    EXPECT_EQ(m.turn, 0);
}

TEST_F(OneAction, NothingActsWhileTheAboutBoxIsOpenBetweenTurns) {
    position(7, 0);
    hand(0, {3, 40});
    computersHoldRedNumbers();
    stock({50, 51});
    clickEverythingWhileOpen();
    game.mnuHelpAboutClick();
    EXPECT_EQ(windowsSeen, 1);
    EXPECT_EQ(handOf(0), (std::vector<int>{3, 40}));
}

// Between games no game is on to refuse a start clicked behind the About box: only the open
// window keeps it from dealing.
TEST_F(OneAction, NoDealWhileTheAboutBoxIsOpenBetweenGames) {
    clickEverythingWhileOpen();
    game.mnuHelpAboutClick();
    EXPECT_EQ(windowsSeen, 1);
    EXPECT_EQ(m.gameOn, 0);
    EXPECT_EQ(random.reseeds, 0);
}

TEST_F(OneAction, ClicksAfterAnActionHasEndedAreHeardAgain) {
    position(7, 0);
    hand(0, {40, 3});
    computersHoldRedNumbers();
    buryTheRest();
    game.cardClick(Element::player1, 0); // refused
    game.cardClick(Element::player1, 1); // the red 3 fits
    EXPECT_EQ(m.topCard, 6);
    EXPECT_EQ(m.turn, 0);
    EXPECT_EQ(handOf(0), std::vector<int>{40});
}

TEST_F(EngineTest, AWildPlayedAsTheProgramClosesShowsNoDialogAndKeepsItsColour) {
    position(7, 0);
    hand(0, {43, 3});
    table.isClosing = true;
    game.playCard(0);
    EXPECT_EQ(m.topCard, 43);
    for (const auto& line : table.log)
        EXPECT_EQ(line.find("colour dialog"), std::string::npos) << line;
}

} // namespace
} // namespace zorbin::test
