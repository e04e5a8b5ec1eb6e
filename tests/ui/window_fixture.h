#pragma once

#include "app/program.h"
#include "tests/support/fake_table.h"
#include "ui/fonts.h"
#include "ui/frm_table.h"
#include "ui/qt_table.h"

#include <QTest>
#include <cstdint>
#include <memory>

namespace zorbin::test {

// The computer players' pause in the window tests: a real timer in the event loop, but short.
inline constexpr int kShortPause = 5;

// Shows the window and fails the current test if the window system never exposes it.
inline void showExposed(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// One table window, shown, with the rules' table over it, for a test whose cases all drive the
// window through that table: open it in initTestCase, close it in cleanupTestCase.
class TableWindowFixture {
protected:
    void openTable() {
        ui::installApplicationFont(); // as the program does before its first window
        shown = std::make_unique<Shown>();
        window = &shown->window;
        table = &shown->table;
        showExposed(*window);
    }
    void closeTable() {
        window = nullptr;
        table = nullptr;
        shown.reset();
    }

    ui::FrmTable* window = nullptr;
    ui::QtTable* table = nullptr;

private:
    struct Shown {
        ui::FrmTable window;
        ui::QtTable table{window, kShortPause};
    };
    std::unique_ptr<Shown> shown;
};

inline ProgramSetup shortPauseSetup(RandomSource& random) {
    ProgramSetup setup;
    setup.pauseMilliseconds = kShortPause;
    setup.random = &random;
    return setup;
}

// The whole program as it runs, its random source scripted and its pause short, for a case
// that plays through the window. The application font must be installed first.
struct ScriptedProgram {
    explicit ScriptedProgram(std::uint64_t seed) : random(seed) {}

    ScriptedRandom random;
    Program program{shortPauseSetup(random)};
    Module1& state = program.state;
    ui::FrmTable& window = program.frmTable;
    Game& game = program.game;
};

} // namespace zorbin::test
