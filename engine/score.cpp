#include "game.h"

#include <string>

namespace zorbin {

namespace {

int cardValue(std::string_view face) {
    if (face.size() == 1 && face[0] >= '0' && face[0] <= '9')
        return face[0] - '0';
    return sameText(face, "D4") ? 50 : 20;
}

} // namespace

void Game::scoreGame() {
    const int winner = state.winner;
    const auto showScore = [this](int seat) {
        table.setCaption({Element::tensu, seat}, std::to_string(state.scores[seat]));
    };
    for (int i = 0; i < kSeats; ++i) {
        if (i == winner)
            continue;
        for (int s = 0; s < state.handCount[i]; ++s) {
            cardInfo(state.hands[i][s]);
            const int value = cardValue(state.cardFace);
            state.scores[i] -= value;
            state.scores[winner] += value;
        }
        showScore(i);
    }
    showScore(winner);
}

} // namespace zorbin
