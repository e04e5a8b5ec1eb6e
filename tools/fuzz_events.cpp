// libFuzzer target: the input drives a whole run of the game. Bytes from the front are events
// (start, a click on any slot of any row, the pile, About) and the answers to questions and the
// colour dialog, in the order they are needed; bytes from the back feed the random source. The
// state record and the rows are checked after every event and before every computer move.
#include "game.h"
#include "invariants.h"
#include "module1.h"
#include "random_source.h"
#include "silent_table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zorbin;

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data(data), front(0), back(size) {}
    bool empty() const { return front >= back; }
    std::uint8_t fromFront() { return empty() ? 0 : data[front++]; }
    bool fromBack(std::uint32_t& value) {
        if (back - front < 3 || back < 3)
            return false;
        back -= 3;
        value = static_cast<std::uint32_t>(data[back]) << 16 |
                static_cast<std::uint32_t>(data[back + 1]) << 8 | data[back + 2];
        return true;
    }

private:
    const std::uint8_t* data;
    std::size_t front;
    std::size_t back;
};

// Random values from the input while it lasts, then from a seeded sequence, so every shuffle
// ends.
class InputRandom final : public RandomSource {
public:
    InputRandom(Bytes& bytes, std::uint64_t seed) : bytes(bytes), fallback(seed) {}
    void reseedRandom() override {}
    float nextRandom() override {
        std::uint32_t v = 0;
        if (bytes.fromBack(v))
            return static_cast<float>(v) * 0x1p-24f;
        return fallback.nextRandom();
    }

private:
    Bytes& bytes;
    SeededRandom fallback;
};

[[noreturn]] void finding(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    Module1 state;
    tools::SilentTable table;
    InputRandom random(bytes, size);
    Game game(state, table, random);

    long movesThisEvent = 0;
    const auto check = [&](const char* when) {
        std::string broken = invariantViolation(state);
        if (broken.empty() && state.gameOn == 1)
            broken = table.rowViolation(state);
        if (!broken.empty())
            finding(std::string(when) + ": " + broken);
    };
    table.answer = [&](std::string_view, Answer) {
        return bytes.fromFront() & 1 ? Answer::Yes : Answer::No;
    };
    table.colour = [&] { return static_cast<ColourChoice>(bytes.fromFront() % 5); };
    table.onPause = [&] {
        // No game has this many computer moves between two turns of seat 0.
        if (++movesThisEvent > 100000)
            finding("the computer players never hand the turn back");
        check("before a computer move");
    };

    while (!bytes.empty()) {
        movesThisEvent = 0;
        const std::uint8_t op = bytes.fromFront();
        switch (op % 8) {
        case 0:
        case 7:
            game.mnuStartClick();
            break;
        case 1:
        case 2:
        case 3: {
            const int row = bytes.fromFront() % 4;
            const int slot = static_cast<int>(bytes.fromFront() % 28) - 1; // -1..26
            game.cardClick(rowOf(row), slot);
            break;
        }
        case 4:
        case 5:
            game.yamaClick();
            break;
        default:
            game.mnuHelpAboutClick();
            break;
        }
        check("after an event");
        if (state.gameOn == 1 && (state.turn != 0 || state.cpuTurn != 0))
            finding("an event returned while a computer seat was to move");
    }
    return 0;
}
