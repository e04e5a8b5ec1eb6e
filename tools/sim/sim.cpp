// zorbin-sim: plays whole games through the engine's own entry points with a silent table and
// checks the state record after every action, on as many threads as asked. Each game is
// seeded from the run's seed and its number alone and the figures are sums, so what is
// printed does not depend on how the games were shared out.
#include "tools/sim/record_digest.h"
#include "tools/sim/sim_game.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_tally.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zorbin;
using namespace zorbin::tools;

namespace {

// Games are handed out in runs of this many, in game order.
constexpr long kChunk = 64;

struct Finding {
    long game = 0;
    SimViolation violation;
};

class ParallelRun {
public:
    explicit ParallelRun(const SimOptions& asked) : options(asked) {}

    int run() {
        const bool progress = isatty(STDERR_FILENO) && options.games >= 1000;
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> workers;
        const long chunks = (options.games + kChunk - 1) / kChunk;
        const int jobs = static_cast<int>(std::min<long>(options.jobs, chunks));
        workers.reserve(static_cast<std::size_t>(jobs));
        for (int j = 0; j < jobs; ++j)
            workers.emplace_back([this] { work(); });
        while (progress && gamesDone.load() < options.games && !foundAny()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            showProgress();
        }
        for (std::thread& worker : workers)
            worker.join();
        if (progress)
            std::fputc('\n', stderr);
        if (finding) {
            std::fprintf(stderr, "violation: seed %llu, game %ld, action %ld: %s\n",
                         static_cast<unsigned long long>(options.seed), finding->game,
                         finding->violation.action, finding->violation.what.c_str());
            std::fprintf(stderr, "play it alone: zorbin-sim --seed %llu --policy %s",
                         static_cast<unsigned long long>(options.seed), nameOf(options.policy));
            if (options.maxActions != SimOptions{}.maxActions)
                std::fprintf(stderr, " --max-actions %ld", options.maxActions);
            std::fprintf(stderr, " --game %ld\n", finding->game);
            return 1;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total.print(stdout, options);
        if (options.signature)
            std::printf("signature          %016llx\n",
                        static_cast<unsigned long long>(signature.value()));
        std::fflush(stdout);
        std::fprintf(stderr, "games per second   %.0f on %d jobs\n",
                     static_cast<double>(options.games) / seconds, jobs);
        return 0;
    }

private:
    void work() {
        for (;;) {
            const long chunk = nextChunk.fetch_add(1);
            const long first = chunk * kChunk + 1;
            if (first > options.games || first > lowestFinding.load())
                return;
            const long last = std::min(options.games, first + kChunk - 1);
            Tally tally;
            std::vector<std::uint64_t> digests;
            for (long game = first; game <= last && game < lowestFinding.load(); ++game) {
                try {
                    const GameResult result = playGame(options, game, nullptr);
                    tally.add(result);
                    if (options.signature)
                        digests.push_back(result.digest);
                } catch (SimViolation& violation) {
                    found(game, std::move(violation));
                    return;
                }
                gamesDone.fetch_add(1, std::memory_order_relaxed);
            }
            collect(chunk, tally, std::move(digests));
        }
    }

    // The finding reported is the one of the lowest game, whichever thread finds what first:
    // a game after a finding is not begun, every game before one is played.
    void found(long game, SimViolation violation) {
        const std::lock_guard lock(mutex);
        if (!finding || game < finding->game) {
            finding = Finding{game, std::move(violation)};
            lowestFinding.store(game);
        }
    }

    bool foundAny() const { return lowestFinding.load() != kNone; }

    // The digests are folded in game order, the figures in any.
    void collect(long chunk, const Tally& tally, std::vector<std::uint64_t> digests) {
        const std::lock_guard lock(mutex);
        total.merge(tally);
        waiting.emplace(chunk, std::move(digests));
        for (auto next = waiting.begin(); next != waiting.end() && next->first == folded;
             next = waiting.erase(next), ++folded)
            for (const std::uint64_t digest : next->second)
                signature.add(digest);
    }

    void showProgress() const {
        const long done = gamesDone.load(std::memory_order_relaxed);
        const int percent = static_cast<int>(done * 100 / options.games);
        char bar[51];
        std::memset(bar, ' ', 50);
        std::memset(bar, '#', static_cast<std::size_t>(percent / 2));
        bar[50] = '\0';
        std::fprintf(stderr, "\r[%s] %3d%%", bar, percent);
    }

    const SimOptions& options;
    std::atomic<long> nextChunk{0};
    std::atomic<long> gamesDone{0};
    static constexpr long kNone = std::numeric_limits<long>::max();
    std::atomic<long> lowestFinding{kNone};

    std::mutex mutex; // guards what follows
    Tally total;
    std::map<long, std::vector<std::uint64_t>> waiting; // chunks done out of turn
    long folded = 0;                                    // chunks whose digests are in
    Fnv1a signature;
    std::optional<Finding> finding;
};

// One game alone, told action by action.
int playAlone(const SimOptions& options) {
    try {
        const GameResult result = playGame(options, options.onlyGame, stdout);
        Tally tally;
        tally.add(result);
        tally.print(stdout, options);
        std::printf("record digest      %016llx\n", static_cast<unsigned long long>(result.digest));
        return 0;
    } catch (const SimViolation& violation) {
        std::fflush(stdout);
        std::fprintf(stderr, "violation: seed %llu, game %ld, action %ld: %s\n",
                     static_cast<unsigned long long>(options.seed), options.onlyGame,
                     violation.action, violation.what.c_str());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    const SimOptions options = parseSimOptions(argc, argv);
    if (options.onlyGame > 0)
        return playAlone(options);
    return ParallelRun(options).run();
}
