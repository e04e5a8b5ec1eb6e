#include "engine/game.h"

#include "engine/invariants.h"

#include <cstdio>
#include <string>

namespace zorbin {

Game::Game(Module1& record, Table& window, RandomSource& chance)
    : state(record), table(window), random(chance) {}

void Game::cardInfo(int id) {
    // An id outside the deck, the empty-slot marker among them, leaves the pair as it was.
    if (!isCard(id))
        return;
    const CardLook look = lookOf(id);
    state.cardColour = look.colour;
    state.cardFace = look.face;
}

#ifndef NDEBUG
bool Game::holdsAfter(const char* entry) const {
    const std::string breach = invariantViolation(state);
    if (breach.empty())
        return true;
    std::fprintf(stderr, "%s left the record broken: %s\n", entry, breach.c_str());
    return false;
}
#endif

void Game::mnuHelpAboutClick() {
    if (dialogsOpen > 0)
        return;
    const UnderWay open(dialogsOpen);
    table.showAbout();
}

// Once the program is closing nothing more is shown; a question takes its default answer.
void Game::say(std::string_view text) {
    if (table.closing())
        return;
    const UnderWay open(dialogsOpen);
    table.message(text);
}

Answer Game::ask(std::string_view text, Answer defaultButton) {
    if (table.closing())
        return defaultButton;
    const UnderWay open(dialogsOpen);
    return table.ask(text, defaultButton);
}

// Closed, like the close box, once the program is closing.
ColourChoice Game::chooseColour() {
    if (table.closing())
        return ColourChoice::Closed;
    const UnderWay open(dialogsOpen);
    return table.chooseColour();
}

} // namespace zorbin
