#include "tools/sim/sim_game.h"

#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/rule_queries.h"
#include "engine/texts.h"
#include "tools/checking/checking_table.h"
#include "tools/sim/record_digest.h"
#include "tools/sim/split_mix.h"

namespace zorbin::tools {

namespace {

// The game's random source, counting the rebuilds of the stock: a reseed while a game is on
// comes from the reshuffle, which has not yet touched the record. Reseeding keeps the sequence
// going, as SeededRandom's does. SplitMix64 rather than its Mersenne Twister: a source is seeded
// for every game, and the twister fills 2.5 KB of state at each seeding and again at its first
// draw.
class CountingRandom final : public RandomSource {
public:
    CountingRandom(std::uint64_t seed, const Module1& watched) : bits(seed), state(watched) {}
    void reseedRandom() override {
        if (state.gameOn == 1) {
            ++reshuffles;
            emptyRebuilds += state.playedCount == 0;
        }
    }
    float nextRandom() override { return unitFloat(static_cast<std::uint32_t>(bits() >> 32)); }

    long reshuffles = 0;
    long emptyRebuilds = 0;

private:
    SplitMix64 bits;
    const Module1& state;
};

// A card as the trace names it: its block's colour letter and its face.
std::string cardName(int id) {
    if (!isCard(id))
        return "--";
    return std::string(1, "RBYG"[blockOf(id)]) + std::string(kFaces[kindOf(id)]);
}

const char* questionName(std::string_view text) {
    if (text == text::kPlayDrawnQuestion)
        return "lay the drawn card";
    return text == text::kChallengeQuestion ? "challenge" : "an unknown question";
}

// Seat 0 follows the policy; seats 1 to 3 are the engine's computer players, whose pause
// takes no time and is where the record is checked before each of their moves.
class OneGame {
public:
    OneGame(const SimOptions& asked, std::uint64_t seed, std::FILE* traceTo)
        : options(asked), trace(traceTo), random(seed, state), policyRandom(mix64(seed)),
          game(state, table, random) {
        table.answer = [this](std::string_view text, Answer) { return answerQuestion(text); };
        table.colour = [this] { return pickColour(); };
        table.onPause = [this] { check("before a computer move"); };
        table.watched = &state;
    }

    GameResult play() {
        game.mnuStartClick();
        check("after the start");
        while (state.gameOn == 1) {
            if (state.turn != 0 || state.cpuTurn != 0)
                broken("the computer players returned on seat " + std::to_string(state.turn + 1) +
                       "'s turn");
            const int slot = chooseSlot();
            if (slot >= 0) {
                tell("seat 0 lays %s from slot %d\n", cardName(state.hands[0][slot]).c_str(), slot);
                game.cardClick(Element::player1, slot);
            } else {
                tell("%s", "seat 0 draws\n");
                game.yamaClick();
            }
            check(slot >= 0 ? "after a card click" : "after a pile click");
        }
        GameResult result;
        std::int64_t sum = 0;
        for (int p = 0; p < kSeats; ++p) {
            result.points[p] = state.scores[p];
            sum += state.scores[p];
        }
        if (sum != 0)
            broken("the scores of the game add up to " + std::to_string(sum));
        result.actions = actions;
        result.turns = static_cast<int>(table.turnsPassed - 1);
        result.winner = state.winner;
        result.reshuffles = random.reshuffles;
        result.emptyRebuilds = random.emptyRebuilds;
        result.handFullMessages = table.handFullMessages;
        result.emptyStockDraws = table.emptyStockDraws;
        if (options.signature || trace)
            result.digest = recordDigest(state);
        return result;
    }

private:
    [[noreturn]] void broken(std::string what) const {
        throw SimViolation{actions, std::move(what)};
    }

    template <class... Args> void tell(const char* format, Args... args) const {
        if (trace)
            std::fprintf(trace, format, args...);
    }

    void check(const char* when) {
        if (++actions > options.maxActions)
            broken("no end after " + std::to_string(options.maxActions) + " actions (a stall)");
        if (trace)
            tellRecord(when);
        std::string what = table.violation(state);
        if (!what.empty())
            broken(std::string(when) + ": " + what);
    }

    void tellRecord(const char* when) const {
        std::fprintf(trace,
                     "%5ld %-22s turn %d  top %-3s  draw %d  %s  hands %2d %2d %2d %2d  "
                     "stock %2d  buried %2d\n",
                     actions, when, state.turn, cardName(state.topCard).c_str(), state.drawPenalty,
                     state.direction == 0 ? "up  " : "down", state.handCount[0], state.handCount[1],
                     state.handCount[2], state.handCount[3], state.deckTop + 1, state.playedCount);
    }

    // The slot seat 0 lays, by the rules' own playability test; -1 to draw.
    int chooseSlot() {
        if (options.policy != Policy::Random)
            return firstPlayable(state, 0);
        std::array<int, kRowSlots> playable{};
        int count = 0;
        for (int s = 0; s < state.handCount[0]; ++s)
            if (mayLay(state.hands[0][s], state.topCard, state.drawPenalty))
                playable[count++] = s;
        return count == 0 ? -1 : playable[policyRandom() % static_cast<std::uint64_t>(count)];
    }

    Answer answerQuestion(std::string_view text) {
        Answer answer;
        if (options.policy == Policy::Computer)
            answer = text == text::kPlayDrawnQuestion ? Answer::Yes : Answer::No;
        else
            answer = policyRandom() % 2 == 0 ? Answer::Yes : Answer::No;
        tell("seat 0 answers %s to: %s\n", answer == Answer::Yes ? "yes" : "no",
             questionName(text));
        return answer;
    }

    ColourChoice pickColour() {
        ColourChoice choice;
        if (options.policy != Policy::Computer && policyRandom() % 10 == 0)
            choice = ColourChoice::Closed;
        else
            choice = static_cast<ColourChoice>(policyRandom() % 4);
        static constexpr const char* kNames[] = {"red", "blue", "yellow", "green",
                                                 "none: closes the dialog"};
        tell("seat 0 picks %s\n", kNames[static_cast<int>(choice)]);
        return choice;
    }

    const SimOptions& options;
    std::FILE* trace;
    Module1 state;
    CheckingTable table;
    CountingRandom random;
    SplitMix64 policyRandom;
    Game game;
    long actions = 0;
};

} // namespace

GameResult playGame(const SimOptions& options, long number, std::FILE* trace) {
    return OneGame(options, gameSeed(options.seed, static_cast<std::uint64_t>(number)), trace)
        .play();
}

} // namespace zorbin::tools
