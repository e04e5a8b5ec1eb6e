#pragma once

#include "tests/ui/known_deck.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/window_fixture.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace zorbin::test {

// The real program over the known deck, shown, with every box it opens answered: the fixture of
// the tests that play it by clicks and by keys. Each test case opens one and closes it.
class KnownDeckGame {
protected:
    void openGame() {
        played = std::make_unique<ScriptedProgram>(99);
        played->random.scriptDeck(knownDeck());
        answerer = std::make_unique<ModalAnswerer>();
        showExposed(window());
    }
    void closeGame() {
        answerer.reset();
        played.reset();
    }

    Module1& state() const { return played->state; }
    ui::FrmTable& window() const { return played->window; }

    // Until the computers have played and it is the human's turn, or the game is over.
    bool settle() const {
        return QTest::qWaitFor(
            [this] { return state().cpuTurn == 0 && (state().turn == 0 || state().gameOn == 0); },
            10000);
    }
    // Runs `act` and returns the record as it stands at the first computer pause: the human's
    // move done, no computer move made yet. None if no pause came.
    std::optional<Module1> firstComputerPause(const std::function<void()>& act) const {
        std::optional<Module1> seen;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (!seen && state().cpuTurn == 1)
                seen = state();
        });
        probe.start(1);
        act();
        if (!QTest::qWaitFor([&] { return seen.has_value(); }, 5000))
            return std::nullopt;
        return seen;
    }

    // Answers every box the game opens, computer players' questions and messages included.
    std::unique_ptr<ModalAnswerer> answerer;

private:
    std::unique_ptr<ScriptedProgram> played;
};

} // namespace zorbin::test
