#include "game.h"
#include "texts.h"

namespace zorbin {

void Game::challenge() {
    int next = state.turn + (state.direction == 0 ? 1 : -1);
    if (next > 3)
        next -= 4;
    if (next < 0)
        next += 4;
    // Only the human challenges; a computer seat always lets the draw four stand.
    if (next != 0 || ask(text::kChallengeQuestion, Answer::No) == Answer::No)
        return;

    cardInfo(state.prevTopCard);
    const Rgb wanted = state.cardColour;
    for (int s = 0; s < state.handCount[state.turn]; ++s) {
        cardInfo(state.hands[state.turn][s]);
        if (state.cardColour == wanted) {
            state.challengeResult = 2;
            say(text::kChallengeSucceeded);
            return;
        }
    }
    state.challengeResult = 1;
    say(text::kChallengeFailed);
    state.revealDraws = 1;
}

} // namespace zorbin
