#include "tools/sim/sim_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>

namespace zorbin::tools {

namespace {

constexpr const char* kUsage = R"(usage: zorbin-sim [options]

Plays whole games of Zorbin with no window and checks the game state after every action.

options:
  --games N         games to play (default 10000)
  --seed S          seed of the run (default 1); game K is seeded from S and K alone
  --policy NAME     how seat 0 plays:
                      first     the first playable card, else the pile (default)
                      random    a random playable card, else the pile
                      computer  exactly as a computer seat: the first playable card, always
                                plays a drawn card that fits, a uniformly random colour,
                                never challenges
  --max-actions N   actions after which a game counts as stalled (default 100000)
  --jobs N          games played at once (default: the processors there are)
  --game K          plays game K of the run alone and tells every action of it
  --signature       also prints a digest of the final records of all games, in game order
  --help            show this text

Seat 0 answers "play the drawn card?" and "challenge?" at random under the first and random
policies and closes the colour dialog one time in ten. A mean is printed with its standard
error (se). Standard output is the same for the same options, whatever --jobs; the games per
second go to standard error. The signature is the FNV-1a hash of the games' digests, each the
FNV-1a hash of its final record's fields, little-endian.
)";

[[noreturn]] void usageError(const std::string& message) {
    std::fprintf(stderr, "zorbin-sim: %s\nTry 'zorbin-sim --help'.\n", message.c_str());
    std::exit(2);
}

long parseNumber(const char* text, const char* option, long min,
                 long max = std::numeric_limits<long>::max()) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < min || value > max)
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

Policy parsePolicy(const std::string& name) {
    if (name == "first")
        return Policy::First;
    if (name == "random")
        return Policy::Random;
    if (name == "computer")
        return Policy::Computer;
    usageError("unknown policy '" + name + "' (first, random or computer)");
}

} // namespace

const char* nameOf(Policy policy) {
    switch (policy) {
    case Policy::First:
        return "first";
    case Policy::Random:
        return "random";
    case Policy::Computer:
        break;
    }
    return "computer";
}

SimOptions parseSimOptions(int argc, char** argv) {
    SimOptions options;
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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
            options.policy = parsePolicy(value());
        } else if (arg == "--jobs") {
            options.jobs = static_cast<int>(parseNumber(value(), "--jobs", 1, 1024));
        } else if (arg == "--game") {
            options.onlyGame = parseNumber(value(), "--game", 1);
        } else if (arg == "--signature") {
            options.signature = true;
        } else {
            usageError("unknown option '" + arg + "'");
        }
    }
    return options;
}

} // namespace zorbin::tools
