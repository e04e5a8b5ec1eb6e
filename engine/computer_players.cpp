#include "game.h"

namespace zorbin {

// The first card in slot order that the playability rule would accept, or -1.
int Game::chooseComputerSlot() {
    cardInfo(state.topCard);
    const Rgb topColour = state.cardColour;
    const std::string_view topFace = state.cardFace;
    const bool penaltyPending = state.drawPenalty != 1 && isDrawFace(topFace);
    for (int s = 0; s < state.handCount[state.turn]; ++s) {
        cardInfo(state.hands[state.turn][s]);
        if (penaltyPending ? sameText(state.cardFace, topFace)
                           : fitsOrdinaryTop(topColour, topFace))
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
