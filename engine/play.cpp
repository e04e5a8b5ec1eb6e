#include "game.h"
#include "texts.h"

namespace zorbin {

void Game::cardClick(Element row, int index) {
    if (inputBlocked() || row != Element::player1)
        return;
    if (state.gameOn == 0 || state.turn != 0)
        return;
    if (index < 0 || index >= kRowSlots || state.hands[0][index] == kNoCard)
        return;
    const HumanAction action(humanActing);
    playCard(index);
    if (state.gameOn != 0)
        computerTurns();
}

void Game::playCard(int slot) {
    // Only a slot of the current seat that holds a card can be played.
    if (state.turn < 0 || state.turn >= kSeats || slot < 0 || slot >= state.handCount[state.turn])
        return;

    checkPlay(slot);
    if (state.cannotPlay == 0) {
        table.setCaption({Element::drow}, "");
        state.prevTopCard = state.topCard;
        state.playedCount += 1;
        state.topCard = state.hands[state.turn][slot];
        paintBa();
        removeCard(slot);

        if (isKind(state.topCard, kKindDrawTwo)) {
            table.setCaption({Element::drow}, text::kDrawTwo);
            state.drawPenalty = state.drawPenalty == 1 ? 2 : state.drawPenalty + 2;
        }
        if (isKind(state.topCard, kKindDrawFour)) {
            table.setCaption({Element::drow}, text::kDrawFour);
            state.drawPenalty = state.drawPenalty == 1 ? 4 : state.drawPenalty + 4;
            pickColour();
            paintBa();
            // Only a draw four that opens a stack can be challenged.
            if (state.drawPenalty == 4) {
                challenge();
                if (state.challengeResult == 1) {
                    state.drawPenalty += 2;
                } else if (state.challengeResult == 2) {
                    drawCards(1);
                    state.drawPenalty = 1;
                }
            }
        }
        if (isKind(state.topCard, kKindWild)) {
            pickColour();
            paintBa();
        }

        checkCall();
        if (state.hasCards == 0) {
            say(text::kFinish[state.turn]);
            state.winner = state.turn;
            state.gameOn = 0;
        }
        state.effectPending = state.singleDraw == 0 ? 1 : 2;
        nextTurn();
        if (state.challengeResult == 1) {
            // The failed challenger, now on turn, draws the penalty and loses the turn.
            drawCards(1);
            state.drawPenalty = 1;
        }
        state.challengeResult = 0;
    } else {
        say(text::kCannotPlay);
    }
    state.revealDraws = 0;
    if (state.gameOn == 0)
        scoreGame();
}

} // namespace zorbin
