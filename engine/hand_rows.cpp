#include "game.h"
#include "texts.h"

namespace zorbin {

void Game::showCard(int slot) {
    if (state.turn < 0 || state.turn >= kSeats)
        return;
    const Label label{rowOf(state.turn), slot};
    table.setBackColour(label, state.cardColour);
    table.setCaption(label, state.cardFace);
    table.setVisible(label, true);
    table.setTextColour(label, textColourOn(state.cardColour));
}

void Game::removeCard(int slot) {
    // A seat without a row has no card to take out.
    if (state.turn < 0 || state.turn >= kSeats)
        return;
    auto& hand = state.hands[state.turn];
    const int last = state.handCount[state.turn] - 1;
    for (int i = slot; i <= last; ++i) {
        hand[i] = hand[i + 1];
        cardInfo(hand[i]);
        if (isWildFace(state.cardFace))
            state.cardColour = kWhite;
        if (state.cpuTurn == 1) {
            state.cardColour = kGrey;
            state.cardFace = text::kHidden;
        }
        showCard(i);
    }
    state.handCount[state.turn] -= 1;
    hand[state.handCount[state.turn]] = kNoCard;
    setRowSlotVisible(state.turn, state.handCount[state.turn], false);
}

void Game::checkCall() {
    state.hasCards = 0;
    const int count = state.handCount[state.turn];
    table.setCaption({Element::callMark, state.turn}, count == 1 ? text::kHidden : "");
    if (count != 0)
        state.hasCards = 1;
}

} // namespace zorbin
