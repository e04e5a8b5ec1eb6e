// zorbin-sim: plays whole games through the engine's own entry points with a silent table and
// checks the state record after every action. Seat 0 follows a seeded policy; seats 1 to 3 are
// the engine's computer players, whose pause takes no time.
#include "engine/game.h"
#include "engine/invariants.h"
#include "engine/module1.h"
#include "engine/random_source.h"
#include "engine/texts.h"
#include "tools/checking_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zorbin;

namespace {

constexpr const char* kUsage = R"(usage: zorbin-sim [options]

Plays whole games of Zorbin with no window and checks the game state after every action.

options:
  --games N         games to play (default 10000)
  --seed S          seed for the deck and for seat 0's policy (default 1)
  --policy NAME     how seat 0 plays:
                      first     the first playable card, else the pile (default)
                      random    a random playable card, else the pile
                      computer  exactly as a computer seat: the first playable card, always
                                plays a drawn card that fits, a uniformly random colour,
                                never challenges
  --max-actions N   actions after which a game counts as stalled (default 100000)
  --help            show this text

Seat 0 answers "play the drawn card?" and "challenge?" at random under the first and random
policies and closes the colour dialog one time in ten. The figures printed are the same for
the same options, except the games per second.
)";

enum class Policy { First, Random, Computer };

struct Options {
    long games = 10000;
    std::uint64_t seed = 1;
    Policy policy = Policy::First;
    long maxActions = 100000;
};

[[noreturn]] void usageError(const std::string& message) {
    std::fprintf(stderr, "zorbin-sim: %s\nTry 'zorbin-sim --help'.\n", message.c_str());
    std::exit(2);
}

long parseNumber(const char* text, const char* option, long min) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < min)
        usageError(std::string("bad value for ") + option + ": '" + text + "'");
    return static_cast<long>(value);
}

// Any 64-bit seed, 0 to 2^64 - 1, in decimal; strtoull would take a sign and wrap it round.
std::uint64_t parseSeed(const char* text) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] < '0' || text[0] > '9')
        usageError(std::string("bad value for --seed: '") + text + "'");
    return static_cast<std::uint64_t>(value);
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> const char* {
            if (i + 1 >= argc)
                usageError("option " + arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--games") {
            options.games = parseNumber(value(), "--games", 1);
        } else if (arg == "--seed") {
            options.seed = parseSeed(value());
        } else if (arg == "--max-actions") {
            options.maxActions = parseNumber(value(), "--max-actions", 1);
        } else if (arg == "--policy") {
            const std::string name = value();
            if (name == "first")
                options.policy = Policy::First;
            else if (name == "random")
                options.policy = Policy::Random;
            else if (name == "computer")
                options.policy = Policy::Computer;
            else
                usageError("unknown policy '" + name + "' (first, random or computer)");
        } else {
            usageError("unknown option '" + arg + "'");
        }
    }
    return options;
}

// The game's random source, counting the rebuilds of the stock: a reseed while a game is on
// comes from the reshuffle, which has not yet touched the record.
class CountingRandom final : public RandomSource {
public:
    CountingRandom(std::uint64_t seed, const Module1& state) : inner(seed), state(state) {}
    void reseedRandom() override {
        if (state.gameOn == 1) {
            ++reshuffles;
            emptyRebuilds += state.playedCount == 0;
        }
        inner.reseedRandom();
    }
    float nextRandom() override { return inner.nextRandom(); }

    long reshuffles = 0;
    long emptyRebuilds = 0;

private:
    SeededRandom inner;
    const Module1& state;
};

struct Violation {
    std::string what;
};

class Simulator {
public:
    explicit Simulator(const Options& options)
        : options(options), random(options.seed, state), policyRandom(options.seed ^ 0x5eed),
          game(state, table, random) {
        table.answer = [this](std::string_view text, Answer defaultButton) {
            return answerQuestion(text, defaultButton);
        };
        table.colour = [this] { return pickColour(); };
        table.onPause = [this] { afterAction("a computer move"); };
        table.watched = &state;
    }

    int run() {
        const bool progress = isatty(STDERR_FILENO) && options.games >= 1000;
        const auto start = std::chrono::steady_clock::now();
        try {
            for (gameNumber = 1; gameNumber <= options.games; ++gameNumber) {
                playOneGame();
                if (progress && gameNumber % (options.games / 100) == 0)
                    showProgress();
            }
        } catch (const Violation& v) {
            if (progress)
                std::fputc('\n', stderr);
            std::fprintf(stderr, "violation: seed %llu, game %ld, action %ld: %s\n",
                         static_cast<unsigned long long>(options.seed), gameNumber, actionsThisGame,
                         v.what.c_str());
            return 1;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (progress)
            std::fputc('\n', stderr);
        report(seconds);
        return 0;
    }

private:
    void playOneGame() {
        actionsThisGame = 0;
        const auto scoresBefore = state.scores;
        const long turnsBefore = table.turnsPassed;
        game.mnuStartClick();
        afterAction("the deal");
        while (state.gameOn == 1) {
            if (state.turn != 0 || state.cpuTurn != 0)
                throw Violation{"the computer players returned on seat " +
                                std::to_string(state.turn + 1) + "'s turn"};
            const int slot = chooseSlot();
            if (slot >= 0)
                game.cardClick(Element::player1, slot);
            else
                game.yamaClick();
            afterAction(slot >= 0 ? "a card click" : "a pile click");
        }
        std::int64_t sum = 0;
        for (int p = 0; p < kSeats; ++p) {
            const std::int64_t delta = state.scores[p] - scoresBefore[p];
            points[p] += delta;
            sum += delta;
        }
        if (sum != 0)
            throw Violation{"the scores of the game add up to " + std::to_string(sum)};
        ++wins[state.winner];
        turns.push_back(static_cast<int>(table.turnsPassed - turnsBefore - 1));
    }

    void afterAction(const char* what) {
        ++actions;
        if (++actionsThisGame > options.maxActions)
            throw Violation{"no end after " + std::to_string(options.maxActions) +
                            " actions (a stall)"};
        std::string broken = invariantViolation(state);
        if (broken.empty() && state.gameOn == 1)
            broken = table.rowViolation(state);
        if (!broken.empty())
            throw Violation{std::string("after ") + what + ": " + broken};
    }

    // The playable slots of seat 0, judged by the engine's own rule on a copy of the record.
    int chooseSlot() {
        probeState = state;
        Game probe(probeState, probeTable, probeRandom);
        playable.clear();
        for (int s = 0; s < probeState.handCount[0]; ++s) {
            probe.checkPlay(s);
            if (probeState.cannotPlay == 0)
                playable.push_back(s);
        }
        if (playable.empty())
            return -1;
        if (options.policy == Policy::Random)
            return playable[policyRandom() % playable.size()];
        return playable.front();
    }

    Answer answerQuestion(std::string_view text, Answer defaultButton) {
        if (options.policy == Policy::Computer)
            return text == text::kPlayDrawnQuestion ? Answer::Yes : Answer::No;
        (void)defaultButton;
        return policyRandom() % 2 == 0 ? Answer::Yes : Answer::No;
    }

    ColourChoice pickColour() {
        if (options.policy != Policy::Computer && policyRandom() % 10 == 0)
            return ColourChoice::Closed;
        return static_cast<ColourChoice>(policyRandom() % 4);
    }

    void showProgress() const {
        const int percent = static_cast<int>(gameNumber * 100 / options.games);
        char bar[51];
        std::memset(bar, ' ', 50);
        std::memset(bar, '#', static_cast<std::size_t>(percent / 2));
        bar[50] = '\0';
        std::fprintf(stderr, "\r[%s] %3d%%", bar, percent);
    }

    void report(double seconds) {
        const double n = static_cast<double>(options.games);
        std::sort(turns.begin(), turns.end());
        double turnSum = 0;
        for (int t : turns)
            turnSum += t;
        const char* policyName[] = {"first", "random", "computer"};
        std::printf("seed               %llu\n", static_cast<unsigned long long>(options.seed));
        std::printf("policy of seat 0   %s\n", policyName[static_cast<int>(options.policy)]);
        std::printf("games              %ld\n", options.games);
        std::printf("actions            %ld\n", actions);
        std::printf("games per second   %.0f\n", n / seconds);
        std::printf("turns per game     mean %.2f  median %d  max %d\n", turnSum / n,
                    turns[turns.size() / 2], turns.back());
        std::printf("win share          ");
        for (int p = 0; p < kSeats; ++p)
            std::printf("seat %d %.2f%%  ", p, 100.0 * static_cast<double>(wins[p]) / n);
        std::printf("\npoints per game    ");
        for (int p = 0; p < kSeats; ++p)
            std::printf("seat %d %+.2f  ", p, static_cast<double>(points[p]) / n);
        std::printf("\nreshuffles per game %.4f\n", static_cast<double>(random.reshuffles) / n);
        std::printf("full-hand limit    %ld times\n", table.handFullMessages);
        std::printf("empty stock        %ld draws stopped short, %ld times it ran out with "
                    "nothing buried\n",
                    table.emptyStockDraws, random.emptyRebuilds);
        std::printf("violations         0\n");
    }

    const Options options;
    Module1 state;
    tools::CheckingTable table;
    CountingRandom random;
    std::mt19937_64 policyRandom;
    Game game;

    Module1 probeState;
    tools::CheckingTable probeTable;
    SeededRandom probeRandom{0};
    std::vector<int> playable;

    long gameNumber = 0;
    long actions = 0;
    long actionsThisGame = 0;
    long wins[kSeats] = {};
    std::int64_t points[kSeats] = {};
    std::vector<int> turns;
};

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    Simulator simulator(options);
    return simulator.run();
}
