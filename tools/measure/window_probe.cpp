// Measures the game's window started from this tree; its start-up is measured on the real
// program by first_frame_clock instead.
//   window_probe game|bare pause     the game plays three computer moves with the real
//                                    one-second pause; a bare Qt window with the same menu and
//                                    as many widgets waits three seconds in the same kind of
//                                    event loop, for what Qt costs idling; prints CPU seconds
//                                    per second
// Where the windows open is dialog_placement's to measure.
#include "app/program.h"
#include "ui/table_layout.h"
#include "view/texts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

using namespace zorbin;

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A main window with the same menu and as many child widgets as the table, doing nothing.
std::unique_ptr<QMainWindow> bareWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addAction(QString::fromUtf8(view::text::kMnuStart));
    window->menuBar()
        ->addMenu(QString::fromUtf8(view::text::kMnuHelp))
        ->addAction(QString::fromUtf8(view::text::kMnuHelpAbout));
    auto* client = new QWidget(window.get());
    window->setCentralWidget(client);
    const int children = 4 * 3 + 4 * kRowSlots + 5;
    for (int i = 0; i < children; ++i) {
        auto* w = new QWidget(client);
        w->setGeometry(ui::layout::toQRect(ui::layout::cardSlot(i % 4, i % 25).geometry));
        w->setVisible(i < 4 * 3 || i >= 4 * 3 + 4 * 25);
    }
    window->resize(ui::layout::px(ui::layout::kClientWidth),
                   ui::layout::px(ui::layout::kClientHeight) + 20);
    return window;
}

void printPause(double cpu, double seconds) {
    std::printf("wall-seconds %.3f\ncpu-seconds %.4f\ncpu-per-pause-second %.5f\n", seconds, cpu,
                cpu / seconds);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "bare") != 0) ||
        std::strcmp(argv[2], "pause") != 0) {
        std::fprintf(stderr, "usage: window_probe game|bare pause\n");
        return 2;
    }
    const bool isGame = std::strcmp(argv[1], "game") == 0;

    QApplication app(argc, argv);
    std::unique_ptr<Program> program;
    std::unique_ptr<QMainWindow> bare;
    QMainWindow* window = nullptr;
    if (isGame) {
        configureApplication();
        program = std::make_unique<Program>();
        window = &program->frmTable;
    } else {
        bare = bareWindow();
        window = bare.get();
    }

    window->show();

    QApplication::processEvents();
    QElapsedTimer wall;
    wall.start();
    const double before = cpuSeconds();
    if (isGame) {
        // Seats 1, 2 and 3 each lay a red card on the red 7, then seat 0 is to move.
        Module1& m = program->state;
        givePosition(m, 7, 1);
        giveHand(m, 0, {30, 31, 32, 33, 34, 35, 36});
        giveHand(m, 1, {3, 40, 41, 42, 43, 44, 45});
        giveHand(m, 2, {4, 46, 47, 48, 49, 50, 51});
        giveHand(m, 3, {5, 52, 53, 54, 55, 56, 57});
        buryTheRest(m);
        program->game.computerTurns();
        if (m.turn != 0)
            return 1;
    } else {
        for (int i = 0; i < 3; ++i) {
            QEventLoop loop;
            QTimer::singleShot(1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    printPause(cpuSeconds() - before, static_cast<double>(wall.elapsed()) / 1000.0);
    return 0;
}
