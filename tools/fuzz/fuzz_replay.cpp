// Replays inputs of the fuzz target without libFuzzer and says what each reached, so that the
// seed corpus can be checked in every build and new seeds chosen.
//   fuzz_replay FILE...
#include "tools/fuzz/event_driver.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_replay FILE...\n");
        return 2;
    }
    long events = 0;
    long injected = 0;
    long games = 0;
    long closed = 0;
    long broken = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "fuzz_replay: cannot read %s\n", argv[i]);
            return 2;
        }
        const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
        const auto report = zorbin::tools::driveEvents(data.data(), data.size());
        std::printf("%s: events %ld injected %ld games-finished %ld closed %d%s%s\n", argv[i],
                    report.events, report.injected, report.gamesFinished, report.closed ? 1 : 0,
                    report.broken.empty() ? "" : " BROKEN: ", report.broken.c_str());
        events += report.events;
        injected += report.injected;
        games += report.gamesFinished;
        closed += report.closed;
        broken += !report.broken.empty();
    }
    std::printf(
        "total: inputs %d events %ld injected %ld games-finished %ld closed %ld broken %ld\n",
        argc - 1, events, injected, games, closed, broken);
    return broken == 0 ? 0 : 1;
}
