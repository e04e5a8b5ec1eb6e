#include "engine/game.h"

namespace zorbin {

// The first card in slot order that the playability rule would accept, or -1.
int Game::chooseComputerSlot() {
    const CardLook top = readTop();
    const bool penaltyPending = state.drawPenalty != 1 && isDrawFace(top.face);
    for (int s = 0; s < state.handCount[state.turn]; ++s) {
        const CardLook card = read(state.hands[state.turn][s]);
        if (penaltyPending ? card.face == top.face : fitsOrdinaryTop(card, top))
            return s;
    }
    return -1;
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
}

} // namespace zorbin
