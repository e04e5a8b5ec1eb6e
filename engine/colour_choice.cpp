#include "game.h"

namespace zorbin {

void Game::pickColour() {
    if (state.cpuTurn == 0) {
        const ColourChoice choice = chooseColour();
        if (choice != ColourChoice::Closed)
            command1Click(static_cast<int>(choice));
    } else {
        command1Click(randomBelow(random, 4));
    }
}

// Re-codes a wild on top to the card of the same kind in the chosen colour's block.
void Game::command1Click(int index) {
    if (index < 0 || index > 3)
        return;
    const int kind = isCard(state.topCard) ? state.topCard % kKindsPerColour : -1;
    if (kind == kKindWild || kind == kKindDrawFour)
        state.topCard = static_cast<CardId>(index * kKindsPerColour + kind);
}

} // namespace zorbin
