#pragma once

#include "ui/frm_table.h"
#include "engine/game.h"
#include "engine/module1.h"
#include "ui/qt_table.h"
#include "engine/random_source.h"

namespace zorbin {

// The whole program as it runs: the one state record, the table window, its table, the
// clock-seeded random source and the game, wired together. main() makes one and shows it.
struct Program {
    // pauseMilliseconds: the computer players' pause; the tools shorten it.
    explicit Program(int pauseMilliseconds = 1000);
    void show();

    Module1 state;
    ui::FrmTable frmTable;
    ui::QtTable table;
    ClockRandom random;
    Game game{state, table, random};
};

// Names the application and gives it its icon and its Japanese font; call once after the
// QApplication exists.
void configureApplication();

} // namespace zorbin
