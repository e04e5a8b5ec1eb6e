#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zorbin::tools {

// What one run of the event driver reached, and the first rule it found broken.
struct DriverReport {
    std::string broken; // empty when every check held
    long events = 0;    // events sent from the top, as the window's event loop sends them
    long injected = 0;  // events sent while a pause, a question, a message or a dialog waited
    long gamesFinished = 0;
    bool closed = false; // the program began to close during the run
};

// Drives a whole run of the game from arbitrary bytes, for the fuzzer and for replaying its
// corpus. The first four bytes seed the random source; the rest, in order, are events (start,
// dealing by the seeded source or by the clock-seeded one, whose clock then reads the input; a
// click on any slot of any row, the pile, About, the start of closing; and between events the
// colour button and the repainting of a card of the human's row), the answers to questions and
// the colour dialog, and at every pause and open window whether an event arrives there. After
// every event it checks the state record, the rows, the scores, and what the human's action
// did: at most one card laid, the turn passed on as the card or the draw says, a wild re-coded
// only by a colour button, and nothing at all done by an event that arrived while something
// waited.
DriverReport driveEvents(const std::uint8_t* data, std::size_t size);

} // namespace zorbin::tools
