#pragma once

#include "engine/module1.h"
#include "tools/sim/sim_options.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace zorbin::tools {

// What one game of the simulator gives to its figures.
struct GameResult {
    long actions = 0;
    int turns = 0;
    int winner = 0;
    std::array<std::int64_t, kSeats> points{};
    long reshuffles = 0;
    long emptyRebuilds = 0; // times the stock ran out with nothing buried
    long handFullMessages = 0;
    long emptyStockDraws = 0; // draws the empty stock stopped short
    std::uint64_t digest = 0; // of the final record, when asked for
};

// A rule found broken: at which action of the game, and how.
struct SimViolation {
    long action = 0;
    std::string what;
};

// Plays game `number` of the run from a fresh record, seeded from the run's seed and `number`
// alone, checking the record and the rows after every action; throws SimViolation. With
// `trace` it tells there every action and every answer of seat 0.
GameResult playGame(const SimOptions& options, long number, std::FILE* trace);

} // namespace zorbin::tools
