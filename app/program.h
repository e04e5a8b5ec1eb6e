#pragma once

#include "engine/game.h"
#include "engine/module1.h"
#include "engine/random_source.h"
#include "ui/frm_table.h"
#include "ui/qt_table.h"

#include <functional>

namespace zorbin {

// How the tests and the tools set the program up; main() takes it as it is.
struct ProgramSetup {
    int pauseMilliseconds = 1000;   // the computer players' pause
    RandomSource* random = nullptr; // the clock's source when none is given
    // Puts a table of the caller's between the game and the window's, to watch or alter what
    // the rules do; the caller keeps it alive as long as the program.
    std::function<Table&(Table& window)> decorate;
};

// The whole program as it runs: the one state record, the table window, its table, the
// clock-seeded random source and the game, wired together. main() makes one and shows it;
// the tests and the tools make the same one with a setup of their own.
struct Program {
    explicit Program(const ProgramSetup& setup = {});
    // Shows the table window centred on the screen: on X from the event loop, once the window
    // manager has said what frame it will draw.
    void show();

    Module1 state;
    ui::FrmTable frmTable;
    ui::QtTable table;
    ClockRandom clockRandom;
    Game game;
};

// Names the application and gives it its icon and its Japanese font; call once after the
// QApplication exists.
void configureApplication();

} // namespace zorbin
