#include "game.h"

namespace zorbin {

Game::Game(Module1& state, Table& table, RandomSource& random)
    : state(state), table(table), random(random) {}

void Game::mnuHelpAboutClick() {
    table.showAbout();
}

// Once the program is closing nothing more is shown; a question takes its default answer.
void Game::say(std::string_view text) {
    if (!table.closing())
        table.message(text);
}

Answer Game::ask(std::string_view text, Answer defaultButton) {
    return table.closing() ? defaultButton : table.ask(text, defaultButton);
}

} // namespace zorbin
