#include "game.h"

namespace zorbin {

namespace {

bool isNumberFace(std::string_view face) {
    return face.size() == 1 && face[0] >= '0' && face[0] <= '9';
}

bool isDrawFace(std::string_view face) { return face == "D4" || face == "D2"; }

} // namespace

// The ordinary case, no stack pending on top: a wild, the same face or the same colour.
bool Game::fitsOrdinaryTop(Rgb topColour, std::string_view topFace) const {
    return state.cardFace == "D4" || state.cardFace == "W" || state.cardFace == topFace ||
           state.cardColour == topColour;
}

void Game::checkPlay(int slot) {
    cardInfo(state.topCard);
    const Rgb topColour = state.cardColour;
    const std::string_view topFace = state.cardFace;
    cardInfo(state.hands[state.turn][slot]);
    const std::string_view face = state.cardFace;

    const bool pendingStack = isDrawFace(topFace) && state.drawPenalty != 1 && face == topFace;
    const bool wildOnTop = topFace == "W" && (face == "D4" || face == topFace ||
                                              state.cardColour == topColour);
    const bool ordinaryTop = (isNumberFace(topFace) || topFace == "R" || topFace == "S" ||
                              (isDrawFace(topFace) && state.drawPenalty == 1)) &&
                             fitsOrdinaryTop(topColour, topFace);
    state.cannotPlay = pendingStack || wildOnTop || ordinaryTop ? 0 : 1;
}

} // namespace zorbin
