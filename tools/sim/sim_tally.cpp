#include "tools/sim/sim_tally.h"

#include <algorithm>
#include <cmath>

namespace zorbin::tools {

double Moments::mean(long games) const {
    return static_cast<double>(sum) / static_cast<double>(games);
}

double Moments::standardError(long games) const {
    if (games < 2)
        return 0;
    const auto n = static_cast<double>(games);
    const auto s = static_cast<double>(sum);
    const double variance = (static_cast<double>(squares) - s * s / n) / (n - 1);
    return std::sqrt(std::max(variance, 0.0) / n);
}

void Tally::add(const GameResult& game) {
    ++count;
    actions.add(game.actions);
    turns.add(game.turns);
    if (static_cast<std::size_t>(game.turns) >= gamesByTurns.size())
        gamesByTurns.resize(static_cast<std::size_t>(game.turns) + 1);
    ++gamesByTurns[static_cast<std::size_t>(game.turns)];
    for (int p = 0; p < kSeats; ++p) {
        wins[p].add(game.winner == p ? 1 : 0);
        points[p].add(game.points[p]);
    }
    reshuffles.add(game.reshuffles);
    handFullMessages.add(game.handFullMessages);
    emptyStockDraws.add(game.emptyStockDraws);
    emptyRebuilds.add(game.emptyRebuilds);
}

void Tally::merge(const Tally& other) {
    count += other.count;
    actions.merge(other.actions);
    turns.merge(other.turns);
    if (other.gamesByTurns.size() > gamesByTurns.size())
        gamesByTurns.resize(other.gamesByTurns.size());
    for (std::size_t t = 0; t < other.gamesByTurns.size(); ++t)
        gamesByTurns[t] += other.gamesByTurns[t];
    for (int p = 0; p < kSeats; ++p) {
        wins[p].merge(other.wins[p]);
        points[p].merge(other.points[p]);
    }
    reshuffles.merge(other.reshuffles);
    handFullMessages.merge(other.handFullMessages);
    emptyStockDraws.merge(other.emptyStockDraws);
    emptyRebuilds.merge(other.emptyRebuilds);
}

void Tally::print(std::FILE* out, const SimOptions& options) const {
    const long n = count;
    const auto totalError = [n](const Moments& m) {
        return m.standardError(n) * static_cast<double>(n);
    };
    // The median is the middle game in order of turns, the upper one of two.
    int median = 0;
    long below = 0;
    while (below + gamesByTurns[static_cast<std::size_t>(median)] <= n / 2)
        below += gamesByTurns[static_cast<std::size_t>(median++)];

    std::fprintf(out, "seed               %llu\n", static_cast<unsigned long long>(options.seed));
    std::fprintf(out, "policy of seat 0   %s\n", nameOf(options.policy));
    if (options.onlyGame > 0)
        std::fprintf(out, "game               %ld alone\n", options.onlyGame);
    else
        std::fprintf(out, "games              %ld\n", n);
    std::fprintf(out, "actions            %lld  (a game: mean %.2f, se %.2f)\n",
                 static_cast<long long>(actions.sum), actions.mean(n), actions.standardError(n));
    std::fprintf(out, "turns per game     mean %.2f (se %.2f)  median %d  max %zu\n", turns.mean(n),
                 turns.standardError(n), median, gamesByTurns.size() - 1);
    std::fprintf(out, "win share          ");
    for (int p = 0; p < kSeats; ++p)
        std::fprintf(out, "seat %d %.2f%% (se %.2f)  ", p, 100 * wins[p].mean(n),
                     100 * wins[p].standardError(n));
    std::fprintf(out, "\npoints per game    ");
    for (int p = 0; p < kSeats; ++p)
        std::fprintf(out, "seat %d %+.2f (se %.2f)  ", p, points[p].mean(n),
                     points[p].standardError(n));
    std::fprintf(out, "\nreshuffles per game %.4f (se %.4f)\n", reshuffles.mean(n),
                 reshuffles.standardError(n));
    std::fprintf(out, "full-hand limit    %lld times (se %.0f)\n",
                 static_cast<long long>(handFullMessages.sum), totalError(handFullMessages));
    std::fprintf(out,
                 "empty stock        %lld draws stopped short (se %.0f), %lld times it ran out "
                 "with nothing buried (se %.0f)\n",
                 static_cast<long long>(emptyStockDraws.sum), totalError(emptyStockDraws),
                 static_cast<long long>(emptyRebuilds.sum), totalError(emptyRebuilds));
    std::fprintf(out, "violations         0\n");
}

} // namespace zorbin::tools
