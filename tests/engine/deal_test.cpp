#include "engine/texts.h"
#include "tests/engine/engine_fixture.h"

namespace zorbin::test {
namespace {

class DealTest : public EngineTest {
protected:
    Module1 atFirstPause;

    // Deals from a known shuffle and stops the game at the first computer pause, keeping the
    // record as the deal and the first turn advance left it. The table starts as a long game
    // may leave it, every slot shown and every call mark up, so that what the deal hides and
    // clears is seen to be its doing.
    void dealAndStop(const std::vector<int>& order) {
        for (int p = 0; p < kSeats; ++p) {
            for (int s = 0; s < kRowSlots; ++s)
                table.setVisible({rowOf(p), s}, true);
            table.setCaption({Element::callMark, p}, text::kHidden);
        }
        random.scriptDeck(order);
        table.duringPause.emplace_back([this] {
            atFirstPause = m;
            table.isClosing = true;
        });
        game.mnuStartClick();
    }
};

TEST_F(DealTest, DealsSevenCardsEachFromTheTopOfTheShuffledDeck) {
    const std::vector<int> order = deckGiving({3, 28, 40, 59, 7, 16, 50}, 20);
    dealAndStop(order);
    const Module1& d = atFirstPause;

    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(std::equal(order.begin(), order.end(), d.deck.begin()));
    EXPECT_EQ(d.deckTop, 30);
    EXPECT_EQ(d.topCard, 20);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(d.handCount[p], 7);
        for (int s = 0; s < 7; ++s)
            EXPECT_EQ(d.hands[p][s], order[59 - 4 * s - p]) << "seat " << p << " slot " << s;
        for (int s = 7; s < 26; ++s)
            EXPECT_EQ(d.hands[p][s], kNoCard);
        EXPECT_EQ(table.caption({Element::callMark, p}), "");
    }
    EXPECT_EQ(d.gameOn, 1);
    EXPECT_EQ(d.direction, 0);
    EXPECT_EQ(d.drawPenalty, 1);
    EXPECT_EQ(d.playedCount, 0);
    EXPECT_EQ(d.singleDraw + d.challengeResult + d.revealDraws + d.effectPending, 0);
    EXPECT_EQ(d.cpuTurn, 1); // inside the computer players' loop
    EXPECT_EQ(d.turn, 1);
}

TEST_F(DealTest, PaintsTheHumanFaceUpAndTheComputersFaceDown) {
    // 3 red, 28 blue W, 40 yellow R, 59 green D4, 7 red, 16 blue, 50 green.
    dealAndStop(deckGiving({3, 28, 40, 59, 7, 16, 50}, 43));
    struct Want {
        const char* caption;
        Rgb back;
        Rgb text;
    };
    const Want human[7] = {{"3", kRed, kWhite},    {"W", kWhite, kBlack}, {"R", kYellow, kBlack},
                           {"D4", kWhite, kBlack}, {"7", kRed, kWhite},   {"1", kBlue, kWhite},
                           {"5", kGreen, kBlack}};
    for (int s = 0; s < 7; ++s) {
        const Label slot{Element::player1, s};
        EXPECT_EQ(table.caption(slot), human[s].caption) << s;
        EXPECT_EQ(table.back(slot), human[s].back) << s;
        EXPECT_EQ(table.text(slot), human[s].text) << s;
        EXPECT_TRUE(table.visible(slot)) << s;
    }
    for (int p = 0; p < 4; ++p)
        for (int s = 7; s < 25; ++s)
            EXPECT_FALSE(table.visible({rowOf(p), s}));
    for (int p = 1; p < 4; ++p)
        for (int s = 0; s < 7; ++s) {
            const Label slot{rowOf(p), s};
            EXPECT_EQ(table.caption(slot), "Zorbin");
            EXPECT_EQ(table.back(slot), kGrey);
            EXPECT_TRUE(table.visible(slot));
        }
    // A wild turned up keeps the colour of its block on the discard top.
    const Label ba{Element::ba};
    EXPECT_EQ(table.caption(ba), "W");
    EXPECT_EQ(table.back(ba), kYellow);
    EXPECT_EQ(table.text(ba), kBlack);
}

struct FirstCard {
    int id;
    int turn;
    int direction;
    const char* arrow;
};

void PrintTo(const FirstCard& c, std::ostream* os) {
    *os << "first card " << c.id;
}

class FirstCardDecides : public DealTest, public ::testing::WithParamInterface<FirstCard> {};

TEST_P(FirstCardDecides, WhoMovesFirst) {
    const FirstCard want = GetParam();
    dealAndStop(deckGiving({0, 1, 2, 3, 4, 5, 6}, want.id));
    EXPECT_EQ(atFirstPause.turn, want.turn);
    EXPECT_EQ(atFirstPause.direction, want.direction);
    EXPECT_EQ(table.caption({Element::muki}), want.arrow);
    EXPECT_EQ(table.caption({Element::Label5}),
              std::string(text::kTurnLabel[static_cast<std::size_t>(want.turn)]));
    EXPECT_EQ(atFirstPause.drawPenalty, 1); // a draw card turned up imposes nothing
}

INSTANTIATE_TEST_SUITE_P(ByKind, FirstCardDecides,
                         ::testing::Values(FirstCard{25, 3, 1, "↓"}, FirstCard{41, 2, 0, "↑"},
                                           FirstCard{20, 1, 0, "↑"}, FirstCard{12, 1, 0, "↑"},
                                           FirstCard{58, 1, 0, "↑"}, FirstCard{29, 1, 0, "↑"}));

TEST_F(DealTest, ShuffleRedrawsAnIdAlreadyInTheDeck) {
    std::vector<int> order = deckGiving({0, 1, 2, 3, 4, 5, 6}, 20);
    // Position 1 first draws the id of position 0 and must draw again.
    order.insert(order.begin() + 1, order[0]);
    dealAndStop(order);
    std::vector<int> have(atFirstPause.deck.begin(), atFirstPause.deck.begin() + 60);
    order.erase(order.begin() + 1);
    EXPECT_EQ(have, order);
}

TEST_F(DealTest, StartIsIgnoredWhileAGameIsOnEvenDuringAPause) {
    dealAndStop(deckGiving({0, 1, 2, 3, 4, 5, 6}, 20));
    table.isClosing = false;
    const Module1 before = m;
    const int busyCalls = table.busyOnCalls;
    m.gameOn = 1;
    game.mnuStartClick();
    EXPECT_EQ(table.busyOnCalls, busyCalls);
    EXPECT_EQ(m.deck, before.deck);
    EXPECT_EQ(m.hands, before.hands);

    // The same click arriving during a computer player's pause.
    Module1 m2;
    FakeTable t2;
    ScriptedRandom r2(7);
    Game g2(m2, t2, r2);
    int nested = 0;
    t2.duringPause.emplace_back([&] {
        const auto deck = m2.deck;
        const int calls = t2.busyOnCalls;
        g2.mnuStartClick();
        nested += deck == m2.deck && calls == t2.busyOnCalls;
        t2.isClosing = true;
    });
    g2.mnuStartClick();
    EXPECT_EQ(nested, 1);
}

// The pointer is busy from the deal through the computer players' first round and normal once
// the deal has run, whether that round hands seat 0 the turn or the program closes in it.
TEST_F(DealTest, TheBusyPointerIsOffOnceTheDealHasRun) {
    for (const bool closeInTheRound : {false, true}) {
        SCOPED_TRACE(closeInTheRound ? "closing in the first pause" : "seat 0 on turn");
        m = Module1{};
        table = FakeTable{};
        random.scriptDeck(deckGiving({0, 1, 2, 3, 4, 5, 6}, 20));
        std::vector<bool> busyInPauses;
        table.everyPause = [&] {
            busyInPauses.push_back(table.busy);
            table.isClosing = closeInTheRound;
        };
        game.mnuStartClick();
        EXPECT_EQ(m.turn, closeInTheRound ? 1 : 0);
        EXPECT_EQ(busyInPauses, std::vector<bool>(closeInTheRound ? 1 : 3, true));
        EXPECT_FALSE(table.busy);
    }
}

TEST_F(DealTest, ASecondGameKeepsTheScores) {
    m.scores = {-35, 10, 25, 0, 0};
    table.setCaption({Element::tensu, 0}, "-35");
    dealAndStop(deckGiving({0, 1, 2, 3, 4, 5, 6}, 20));
    EXPECT_EQ(atFirstPause.scores[0], -35);
    EXPECT_EQ(atFirstPause.scores[2], 25);
    EXPECT_EQ(table.caption({Element::tensu, 0}), "-35");
}

} // namespace
} // namespace zorbin::test
