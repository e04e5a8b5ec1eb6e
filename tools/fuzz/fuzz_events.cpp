// libFuzzer target: every input is one run of the game through the event driver, which
// checks the rules after every event; a broken rule aborts with its description.
#include "tools/fuzz/event_driver.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zorbin::tools::DriverReport report = zorbin::tools::driveEvents(data, size);
    if (!report.broken.empty()) {
        std::fprintf(stderr, "rule broken: %s\n", report.broken.c_str());
        std::abort();
    }
    return 0;
}
