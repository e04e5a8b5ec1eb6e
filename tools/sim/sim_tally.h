#pragma once

#include "tools/sim/sim_game.h"
#include "tools/sim/sim_options.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace zorbin::tools {

// The sums of a count over games, for its mean and the standard error of the mean. Whole
// numbers, so that sums taken in any order agree to the bit.
struct Moments {
    std::int64_t sum = 0;
    std::int64_t squares = 0;

    void add(std::int64_t x) {
        sum += x;
        squares += x * x;
    }
    void merge(const Moments& other) {
        sum += other.sum;
        squares += other.squares;
    }
    double mean(long games) const;
    // From the sample variance; 0 for fewer than two games.
    double standardError(long games) const;
};

// The simulator's figures over any number of games, merged from parts in any order.
class Tally {
public:
    void add(const GameResult& game);
    void merge(const Tally& other);
    long games() const { return count; }
    void print(std::FILE* out, const SimOptions& options) const;

private:
    long count = 0;
    Moments actions;
    Moments turns;
    std::vector<long> gamesByTurns; // for the median and the largest
    Moments wins[kSeats];
    Moments points[kSeats];
    Moments reshuffles;
    Moments handFullMessages;
    Moments emptyStockDraws;
    Moments emptyRebuilds;
};

} // namespace zorbin::tools
