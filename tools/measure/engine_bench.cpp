// Google Benchmark figures for the engine: a whole game with the checking table (its checks
// unused), a deal, the playability rule and the card decoder.
#include "engine/game.h"
#include "engine/module1.h"
#include "engine/random_source.h"
#include "engine/rule_queries.h"
#include "tools/checking/checking_table.h"

#include <benchmark/benchmark.h>

using namespace zorbin;

namespace {

// A game with no window and a fixed seed.
struct QuietGame {
    Module1 state;
    tools::CheckingTable table;
    SeededRandom random{42};
    Game game{state, table, random};
};

// Seat 0 clicks its first playable card, else the pile; questions take their default.
void playToTheEnd(Module1& state, Game& game) {
    game.mnuStartClick();
    while (state.gameOn == 1) {
        const int chosen = firstPlayable(state, 0);
        if (chosen >= 0)
            game.cardClick(Element::player1, chosen);
        else
            game.yamaClick();
    }
}

void BM_WholeGame(benchmark::State& bench) {
    QuietGame quiet;
    Module1& state = quiet.state;
    Game& game = quiet.game;
    for (auto _ : bench) {
        playToTheEnd(state, game);
        benchmark::DoNotOptimize(state.scores);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_WholeGame);

void BM_Deal(benchmark::State& bench) {
    QuietGame quiet;
    Module1& state = quiet.state;
    Game& game = quiet.game;
    // A game over at once, so the click deals and nothing more: the first card decides on a
    // computer seat, which then finds gameOn cleared by the pause.
    quiet.table.onPause = [&state] { state.gameOn = 0; };
    for (auto _ : bench) {
        state.gameOn = 0;
        game.mnuStartClick();
        benchmark::DoNotOptimize(state.deck);
    }
}
BENCHMARK(BM_Deal);

void BM_CheckPlay(benchmark::State& bench) {
    QuietGame quiet;
    Module1& state = quiet.state;
    Game& game = quiet.game;
    state.topCard = 42;
    state.drawPenalty = 1;
    state.turn = 0;
    for (int s = 0; s < 25; ++s)
        state.hands[0][s] = static_cast<CardId>((s * 7) % 60);
    state.handCount[0] = 25;
    int slot = 0;
    for (auto _ : bench) {
        game.checkPlay(slot);
        benchmark::DoNotOptimize(state.cannotPlay);
        slot = slot == 24 ? 0 : slot + 1;
    }
}
BENCHMARK(BM_CheckPlay);

void BM_CardInfo(benchmark::State& bench) {
    QuietGame quiet;
    Module1& state = quiet.state;
    Game& game = quiet.game;
    int id = 0;
    for (auto _ : bench) {
        game.cardInfo(id);
        benchmark::DoNotOptimize(state.cardFace);
        id = id == 59 ? 0 : id + 1;
    }
}
BENCHMARK(BM_CardInfo);

} // namespace

BENCHMARK_MAIN();
