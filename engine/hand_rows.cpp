// The rows of card labels and the discard top, painted from the scratch pair.
#include "engine/game.h"
#include "engine/texts.h"

namespace zorbin {

// A card as a hand shows it: in its colour, a wild in white.
void Game::prepareHandFace(int id) {
    cardInfo(id);
    if (isWildFace(state.cardFace))
        state.cardColour = kWhite;
}

// A card of a computer seat, face down.
void Game::hideFace() {
    state.cardColour = kGrey;
    state.cardFace = text::kHidden;
}

void Game::paintSlot(Label slot) {
    table.setBackColour(slot, state.cardColour);
    table.setCaption(slot, state.cardFace);
    table.setVisible(slot, true);
    table.setTextColour(slot, textColourOn(state.cardColour));
    const bool faceDown = state.cardFace == text::kHidden;
    table.showsCard(slot,
                    faceDown ? kNoCard : state.hands[static_cast<int>(slot.element)][slot.index]);
}

void Game::paintBa() {
    cardInfo(state.topCard);
    const Label ba{Element::ba};
    table.setBackColour(ba, state.cardColour);
    table.setCaption(ba, state.cardFace);
    table.setTextColour(ba, textColourOn(state.cardColour));
    table.showsCard(ba, state.topCard);
}

void Game::showCard(int slot) {
    if (state.turn < 0 || state.turn >= kSeats)
        return;
    paintSlot({rowOf(state.turn), slot});
}

void Game::removeCard(int slot) {
    // A seat without a row has no card to take out.
    if (state.turn < 0 || state.turn >= kSeats)
        return;
    auto& hand = state.hands[state.turn];
    const int last = state.handCount[state.turn] - 1;
    for (int i = slot; i <= last; ++i) {
        hand[i] = hand[i + 1];
        prepareHandFace(hand[i]);
        if (state.cpuTurn == 1)
            hideFace();
        showCard(i);
    }
    state.handCount[state.turn] -= 1;
    hand[state.handCount[state.turn]] = kNoCard;
    table.setVisible({rowOf(state.turn), state.handCount[state.turn]}, false);
}

void Game::checkCall() {
    state.hasCards = 0;
    const int count = state.handCount[state.turn];
    table.setCaption({Element::callMark, state.turn}, count == 1 ? text::kHidden : "");
    if (count == 1)
        table.tell({Happening::Kind::LastCard, state.turn});
    if (count != 0)
        state.hasCards = 1;
}

} // namespace zorbin
