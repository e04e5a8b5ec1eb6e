#include "engine/invariants.h"
#include "engine/texts.h"
#include "tests/engine/engine_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zorbin::test {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    return text;
}

// Compares `record` with the golden record `name`, or rewrites that when asked to.
void expectGolden(const std::string& name, const std::string& record) {
    const std::string path = std::string(ZORBIN_GOLDEN_DIR) + "/" + name;
    if (std::getenv("ZORBIN_UPDATE_GOLDEN")) {
        std::ofstream(path) << record;
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "missing golden record " << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(record, want.str()) << "differs from " << path;
}

// Three seeded games in a row, started from the menu and played for seat 0 by clicking the
// first card the game accepts, else the pile. The table log is compared with one golden record,
// every change of a label's colours with another, and the invariants are checked after every
// action, the computer players' included.
class WholeGame : public EngineTest {
protected:
    int actions = 0;

    void check(const char* what) {
        ++actions;
        const std::string violation = invariantViolation(m);
        ASSERT_EQ(violation, "") << "after " << what << ", action " << actions;
    }

    void playSeatZeroTurn() {
        for (int s = 0; s < m.handCount[0]; ++s) {
            const int before = m.handCount[0];
            game.cardClick(Element::player1, s);
            check("a card click");
            if (m.handCount[0] != before || m.gameOn == 0 || m.turn != 0)
                return;
        }
        game.yamaClick();
        check("a pile click");
    }

    // Plays the game dealt to its end; between seat 0's moves the computer players are done
    // and the pointer is normal.
    void playToTheEnd() {
        int guard = 0;
        while (m.gameOn == 1 && ++guard < 2000) {
            ASSERT_EQ(m.turn, 0);
            ASSERT_EQ(m.cpuTurn, 0);
            ASSERT_FALSE(table.busy);
            playSeatZeroTurn();
        }
    }

    std::string finalState() const {
        std::ostringstream out;
        for (int p = 0; p < 4; ++p) {
            out << "hand " << p << ":";
            for (int card : handOf(p))
                out << ' ' << card;
            out << "  score " << m.scores[p] << '\n';
        }
        return out.str();
    }
};

TEST_F(WholeGame, SeededGamesMatchTheirGoldenRecord) {
    random = ScriptedRandom(20261220);
    for (int i = 0; i < 400; ++i)
        table.answers.push_back(i % 3 == 0 ? Answer::No : Answer::Yes);
    for (int i = 0; i < 100; ++i)
        table.colours.push_back(i % 5 == 4 ? ColourChoice::Closed
                                           : static_cast<ColourChoice>(i % 4));
    table.everyPause = [this] { check("a computer pause"); };

    for (int g = 0; g < 3; ++g) {
        table.log.push_back("== game " + std::to_string(g + 1));
        table.colourLog.push_back(table.log.back());
        game.mnuStartClick();
        check("the deal");
        ASSERT_NO_FATAL_FAILURE(playToTheEnd());
        ASSERT_EQ(m.gameOn, 0) << "game " << g + 1 << " did not end";
        table.log.push_back(finalState());
        EXPECT_EQ(m.scores[0] + m.scores[1] + m.scores[2] + m.scores[3], 0);
    }
    expectGolden("whole_game.log", joined(table.log));
    expectGolden("whole_game_colours.log", joined(table.colourLog));
    if (std::getenv("ZORBIN_UPDATE_GOLDEN"))
        GTEST_SKIP() << "golden records rewritten in " << ZORBIN_GOLDEN_DIR;
}

// The next deal after a game played out, as the computer players' first pause finds it: each
// row shows just its seven new cards, so the slots the last game's longer hands filled are
// hidden; no call mark is up; the scores stand.
TEST_F(WholeGame, TheNextDealHidesTheLastGamesRowsAndKeepsItsScores) {
    random = ScriptedRandom(76); // its first game ends with a hand of 18 and a call mark up
    table.everyPause = [this] { check("a computer pause"); };
    game.mnuStartClick();
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    ASSERT_EQ(m.gameOn, 0);

    // The case is only worth its name if the last game left long rows and a call mark up.
    const auto lastCounts = m.handCount;
    const auto scores = m.scores;
    int marksUp = 0;
    for (int p = 0; p < kSeats; ++p)
        marksUp += table.caption({Element::callMark, p}) == text::kHidden;
    ASSERT_GT(*std::max_element(lastCounts.begin(), lastCounts.end()), kDealtCards + 1);
    ASSERT_GT(marksUp, 0);
    ASSERT_NE(scores[m.winner], 0);

    std::vector<std::string> wrong; // what the first pause finds amiss
    table.duringPause = {[&] {
        for (int p = 0; p < kSeats; ++p) {
            if (!table.caption({Element::callMark, p}).empty())
                wrong.push_back("call mark " + std::to_string(p));
            for (int s = 0; s < kRowSlots; ++s)
                if (table.visible({rowOf(p), s}) != (s < kDealtCards))
                    wrong.push_back("seat " + std::to_string(p) + " slot " + std::to_string(s));
        }
    }};
    game.mnuStartClick();
    ASSERT_TRUE(table.duringPause.empty()) << "the deal reached no pause";
    EXPECT_EQ(wrong, std::vector<std::string>{});
    for (int p = 0; p < kSeats; ++p) {
        EXPECT_EQ(m.scores[p], scores[p]) << p;
        EXPECT_EQ(table.caption({Element::tensu, p}), std::to_string(scores[p])) << p;
    }
}

} // namespace
} // namespace zorbin::test
