#include "engine/game.h"
#include "engine/rule_queries.h"

#include <cassert>

namespace zorbin {

// The first card in slot order that the playability rule would accept, or -1. The scan decodes
// the top card and then each card up to the one it stops at, so the scratch pair is left
// holding the last card looked at.
int Game::chooseComputerSlot() {
    const int chosen = firstPlayable(state, state.turn);
    const int lastLooked = chosen >= 0 ? chosen : state.handCount[state.turn] - 1;
    cardInfo(state.topCard);
    if (lastLooked >= 0)
        cardInfo(state.hands[state.turn][lastLooked]);
    return chosen;
}

void Game::computerTurns() {
    state.cpuTurn = 1;
    table.setBusy(true);
    while (state.gameOn == 1 && state.turn != 0 && !table.closing()) {
        table.pause();
        if (table.closing())
            break;
        const int slot = chooseComputerSlot();
        if (slot >= 0)
            playCard(slot);
        else
            drawCards(1);
    }
    table.setBusy(false);
    state.cpuTurn = 0;
    assert(holdsAfter("computerTurns"));
}

} // namespace zorbin
