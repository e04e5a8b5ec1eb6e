#include "engine/invariants.h"
#include "tests/engine/engine_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zorbin::test {
namespace {

// Three seeded games in a row, started from the menu and played for seat 0 by clicking the
// first card the game accepts, else the pile. The table log is compared with a golden record
// and the invariants are checked after every action, the computer players' included.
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

    std::string record;
    for (int g = 0; g < 3; ++g) {
        table.log.push_back("== game " + std::to_string(g + 1));
        game.mnuStartClick();
        check("the deal");
        int guard = 0;
        while (m.gameOn == 1 && ++guard < 2000) {
            ASSERT_EQ(m.turn, 0);
            ASSERT_EQ(m.cpuTurn, 0);
            ASSERT_FALSE(table.busy);
            playSeatZeroTurn();
        }
        ASSERT_EQ(m.gameOn, 0) << "game " << g + 1 << " did not end";
        table.log.push_back(finalState());
        EXPECT_EQ(m.scores[0] + m.scores[1] + m.scores[2] + m.scores[3], 0);
    }
    for (const auto& line : table.log)
        record += line + '\n';

    const std::string path = std::string(ZORBIN_GOLDEN_DIR) + "/whole_game.log";
    if (std::getenv("ZORBIN_UPDATE_GOLDEN")) {
        std::ofstream(path) << record;
        GTEST_SKIP() << "golden record rewritten: " << path;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "missing golden record " << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(record, want.str());
}

} // namespace
} // namespace zorbin::test
