#include "game.h"

namespace zorbin {

namespace {

constexpr std::string_view kFaces[kKindsPerColour] = {"0", "1", "2", "3", "4",  "5", "6", "7",
                                                      "8", "9", "R", "S", "D2", "W", "D4"};

} // namespace

void Game::cardInfo(int id) {
    // An id outside the deck, the empty-slot marker among them, leaves the pair as it was.
    if (!isCard(id))
        return;
    state.cardColour = kBlockColours[id / kKindsPerColour];
    state.cardFace = kFaces[id % kKindsPerColour];
}

void Game::paintFaceUp(Label label) {
    table.setBackColour(label, state.cardColour);
    table.setCaption(label, state.cardFace);
    table.setTextColour(label, textColourOn(state.cardColour));
}

void Game::paintBa() {
    cardInfo(state.topCard);
    paintFaceUp({Element::ba});
}

} // namespace zorbin
