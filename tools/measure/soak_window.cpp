// Plays thousands of games on the real window with real mouse events and a short computer
// pause, printing the resident memory as it goes, to show that it stays flat.
//   soak_window [GAMES]      (default 5000; run it offscreen or under Xvfb)
// Seat 0 clicks its first playable card, else the pile; boxes take their default button and
// the colour dialog a colour in turn.
#include "app/program.h"
#include "engine/rule_queries.h"
#include "ui/color_dialog.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace zorbin;

namespace {

double residentMb() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Makes the one move each tick that the window waits for, and counts the games as they end.
class Soak {
public:
    Soak(Program& program, long gamesToPlay)
        : state(program.state), window(program.frmTable), games(gamesToPlay) {}

    void tick() {
        if (answerModal() || state.cpuTurn != 0)
            return;
        if (wasOn && state.gameOn == 0 && countGame()) {
            QApplication::quit();
            return;
        }
        wasOn = state.gameOn == 1;
        moveSeatZero();
    }

private:
    // A box takes its default button, the colour dialog a colour in turn. Returns whether a
    // modal window was up.
    bool answerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
        else if (auto* dialog = qobject_cast<ui::ColorDialog*>(modal))
            QTest::mouseClick(dialog->command1(colour++ % 4), Qt::LeftButton);
        return true;
    }

    // Counts a finished game and prints the memory now and then; true after the last game.
    bool countGame() {
        ++played;
        if (played == 1 || played % 500 == 0 || played == 100)
            std::printf("game %5ld  resident %.1f MB\n", played, residentMb());
        if (played == 1)
            at1 = residentMb();
        if (played == 100)
            at100 = residentMb();
        if (played != games)
            return false;
        // Growth is counted from game 100, once the caches have filled; a shorter run can only
        // say how it grew from its first game.
        const long from = games >= 100 ? 100 : 1;
        std::printf("growth from game %ld to game %ld: %.2f MB\n", from, games,
                    residentMb() - (games >= 100 ? at100 : at1));
        return true;
    }

    // Starts a game, or on seat 0's turn clicks its first playable card, else the pile.
    void moveSeatZero() {
        if (state.gameOn == 0) {
            QMenuBar* bar = window.menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(window.mnuStart()).center());
        } else if (state.turn == 0) {
            const int slot = firstPlayable(state, 0);
            QWidget* target =
                slot >= 0 ? window.label({Element::player1, slot}) : window.label({Element::yama});
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 10));
        }
    }

    const Module1& state;
    ui::FrmTable& window;
    const long games;
    long played = 0;
    int colour = 0;
    double at1 = 0;
    double at100 = 0;
    bool wasOn = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const long games = argc > 1 ? std::atol(argv[1]) : 5000;
    if (games < 1) {
        std::fprintf(stderr, "usage: soak_window [GAMES]\n");
        return 2;
    }
    configureApplication();
    ProgramSetup setup;
    setup.pauseMilliseconds = 1;
    Program program(setup);
    program.show();
    Soak soak(program, games);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&soak] { soak.tick(); });
    tick.start(1);
    std::fflush(stdout);
    return QApplication::exec();
}
