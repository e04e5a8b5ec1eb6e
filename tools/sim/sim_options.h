#pragma once

#include <cstdint>

namespace zorbin::tools {

enum class Policy { First, Random, Computer };

const char* nameOf(Policy policy);

struct SimOptions {
    long games = 10000;
    std::uint64_t seed = 1;
    Policy policy = Policy::First;
    long maxActions = 100000;
    int jobs = 1;
    long onlyGame = 0; // 1 and up: play this game alone, telling each action
    bool signature = false;
};

// The options of zorbin-sim from its command line; prints the help or a usage error and ends
// the program when asked or when an option is bad.
SimOptions parseSimOptions(int argc, char** argv);

} // namespace zorbin::tools
