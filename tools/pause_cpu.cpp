// Measures how calm the computer players' pause is: plays three computer moves in the real
// window, with the real one-second pause, and prints the CPU seconds the process used per
// second of pause. Run it on the offscreen platform or under a display server.
#include "fonts.h"
#include "frm_table.h"
#include "game.h"
#include "module1.h"
#include "qt_table.h"
#include "random_source.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void hand(zorbin::Module1& m, int seat, std::initializer_list<int> cards) {
    m.hands[seat].fill(zorbin::kNoCard);
    int s = 0;
    for (int c : cards)
        m.hands[seat][s++] = static_cast<zorbin::CardId>(c);
    m.handCount[seat] = s;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zorbin::ui::installApplicationFont();

    zorbin::Module1 state;
    zorbin::ui::FrmTable window;
    zorbin::ui::QtTable table(window);
    zorbin::SeededRandom random(1);
    zorbin::Game game(state, table, random);
    window.show();
    QApplication::processEvents();

    // Seats 1, 2 and 3 each lay a red card on the red 7, then the human is to move.
    state.gameOn = 1;
    state.turn = 1;
    state.topCard = 7;
    state.drawPenalty = 1;
    hand(state, 0, {30, 31, 32, 33, 34, 35, 36});
    hand(state, 1, {3, 40, 41, 42, 43, 44, 45});
    hand(state, 2, {4, 46, 47, 48, 49, 50, 51});
    hand(state, 3, {5, 52, 53, 54, 55, 56, 57});

    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    game.computerTurns();
    const double cpu = cpuSeconds() - cpuBefore;
    const double seconds = wall.elapsed() / 1000.0;

    std::printf("computer moves: 3 (turn back to seat %d)\n", state.turn + 1);
    std::printf("wall seconds: %.3f\n", seconds);
    std::printf("cpu seconds: %.4f\n", cpu);
    std::printf("cpu seconds per second of pause: %.5f\n", cpu / seconds);
    return state.turn == 0 ? 0 : 1;
}
