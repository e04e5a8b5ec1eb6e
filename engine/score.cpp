#include "engine/game.h"

#include <string>

namespace zorbin {

// Every card left in a losing hand costs its holder its value and gains the winner as much.
void Game::scoreGame() {
    const int winner = state.winner;
    const auto showScore = [this](int seat) {
        table.setCaption({Element::tensu, seat}, std::to_string(state.scores[seat]));
    };
    for (int i = 0; i < kSeats; ++i) {
        if (i == winner)
            continue;
        for (int s = 0; s < state.handCount[i]; ++s) {
            const CardId card = state.hands[i][s];
            cardInfo(card);
            const int value = isCard(card) ? cardValue(lookOf(card).face) : 0;
            state.scores[i] -= value;
            state.scores[winner] += value;
        }
        showScore(i);
    }
    showScore(winner);
    for (int seat = 0; seat < kSeats; ++seat)
        table.tell({Happening::Kind::Scored, seat, kNoCard, state.scores[seat]});
}

} // namespace zorbin
