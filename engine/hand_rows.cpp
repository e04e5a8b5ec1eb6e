// The rows of card labels and the discard top. Each card is decoded into the scratch pair and
// the pair set to how the row shows it, as the rules prepare it; the look itself is handed on
// to the painting.
#include "engine/game.h"
#include "engine/texts.h"

#include <cassert>

namespace zorbin {

namespace {

constexpr CardLook kFaceDown{kGrey, text::kHidden};

} // namespace

// A card as a row shows it: in its colour, a wild in white, a computer seat's face down. An id
// that is no card leaves the pair as it was, and that is what is shown.
CardLook Game::prepareSlotFace(int id, bool faceDown) {
    cardInfo(id);
    CardLook look = faceDown ? kFaceDown : CardLook{state.cardColour, state.cardFace};
    if (isWildFace(look.face))
        look.colour = kWhite;
    state.cardColour = look.colour;
    state.cardFace = look.face;
    return look;
}

void Game::paintSlot(Label slot, CardLook look) {
    table.setBackColour(slot, look.colour);
    table.setCaption(slot, look.face);
    table.setVisible(slot, true);
    table.setTextColour(slot, textColourOn(look.colour));
    const bool faceDown = look.face == text::kHidden;
    table.showsCard(slot,
                    faceDown ? kNoCard : state.hands[static_cast<int>(slot.element)][slot.index]);
}

void Game::paintBa() {
    cardInfo(state.topCard);
    const Label ba{Element::ba};
    const CardLook top{state.cardColour, state.cardFace};
    table.setBackColour(ba, top.colour);
    table.setCaption(ba, top.face);
    table.setTextColour(ba, textColourOn(top.colour));
    table.showsCard(ba, state.topCard);
}

// The rules' own entry: paints the scratch pair as its caller set it.
void Game::showCard(int slot) {
    const bool seated = state.turn >= 0 && state.turn < kSeats;
    assert(seated && "showCard: the seat on turn has no row");
    if (!seated)
        return;
    paintSlot({rowOf(state.turn), slot}, {state.cardColour, state.cardFace});
}

void Game::removeCard(int slot) {
    // A seat without a row has no card to take out.
    const bool seated = state.turn >= 0 && state.turn < kSeats;
    assert(seated && "removeCard: the seat on turn has no row");
    if (!seated)
        return;
    auto& hand = state.hands[state.turn];
    const int last = state.handCount[state.turn] - 1;
    for (int i = slot; i <= last; ++i) {
        hand[i] = hand[i + 1];
        paintSlot({rowOf(state.turn), i}, prepareSlotFace(hand[i], state.cpuTurn == 1));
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
