#include "game.h"

namespace zorbin {

namespace {

bool isNumberFace(std::string_view face) {
    return face.size() == 1 && face[0] >= '0' && face[0] <= '9';
}

} // namespace

// The ordinary case, no stack pending on top: a wild, the same face or the same colour.
bool Game::fitsOrdinaryTop(Rgb topColour, std::string_view topFace) const {
    return isWildFace(state.cardFace) || sameText(state.cardFace, topFace) ||
           state.cardColour == topColour;
}

void Game::checkPlay(int slot) {
    cardInfo(state.topCard);
    const Rgb topColour = state.cardColour;
    const std::string_view topFace = state.cardFace;
    cardInfo(state.hands[state.turn][slot]);
    const std::string_view face = state.cardFace;

    const bool sameFace = sameText(face, topFace);
    const bool pendingStack = isDrawFace(topFace) && state.drawPenalty != 1 && sameFace;
    const bool wildOnTop = sameText(topFace, "W") &&
                           (sameText(face, "D4") || sameFace || state.cardColour == topColour);
    const bool ordinaryTop =
        (isNumberFace(topFace) || sameText(topFace, "R") || sameText(topFace, "S") ||
         (isDrawFace(topFace) && state.drawPenalty == 1)) &&
        fitsOrdinaryTop(topColour, topFace);
    state.cannotPlay = pendingStack || wildOnTop || ordinaryTop ? 0 : 1;
}

} // namespace zorbin
