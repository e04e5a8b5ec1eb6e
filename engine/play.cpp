// Laying a card: the card click, the play with its draw stacks, the wild colour choice and
// the draw-four challenge.
#include "engine/game.h"
#include "engine/rule_queries.h"
#include "engine/texts.h"

#include <cassert>

namespace zorbin {

void Game::cardClick(Element row, int index) {
    if (inputBlocked() || row != Element::player1)
        return;
    if (state.gameOn == 0 || state.turn != 0)
        return;
    if (index < 0 || index >= kRowSlots || state.hands[0][index] == kNoCard)
        return;
    playCard(index);
    if (state.gameOn != 0)
        computerTurns();
    assert(holdsAfter("cardClick"));
}

void Game::playCard(int slot) {
    // Only a slot of the current seat that holds a card can be played: the click handler and
    // the computer's choice never ask for another.
    const bool held =
        state.turn >= 0 && state.turn < kSeats && slot >= 0 && slot < state.handCount[state.turn];
    assert(held && "playCard: no card in that slot of the seat on turn");
    if (!held)
        return;

    if (checkPlay(slot)) {
        layOnDiscard(slot);
        applyDrawAndWildEffects();
        endGameIfHandEmpty();
        passTurnAfterPlay();
    } else {
        say(text::kCannotPlay);
    }
    state.revealDraws = 0;
    if (state.gameOn == 0)
        scoreGame();
}

// The card becomes the top card, one more lies buried under it, and the row closes up.
void Game::layOnDiscard(int slot) {
    table.setCaption({Element::drow}, "");
    state.prevTopCard = state.topCard;
    state.playedCount += 1;
    state.topCard = state.hands[state.turn][slot];
    paintBa();
    removeCard(slot);
    table.tell({Happening::Kind::Played, state.turn, state.topCard});
}

// A draw two or draw four raises the stack; a wild of either kind names its colour.
void Game::applyDrawAndWildEffects() {
    if (isKind(state.topCard, kKindDrawTwo)) {
        table.setCaption({Element::drow}, text::kDrawTwo);
        state.drawPenalty = stackPending(state) ? state.drawPenalty + 2 : 2;
        table.tell({Happening::Kind::StackGrew, state.turn, state.topCard, state.drawPenalty});
    }
    if (isKind(state.topCard, kKindDrawFour)) {
        table.setCaption({Element::drow}, text::kDrawFour);
        state.drawPenalty = stackPending(state) ? state.drawPenalty + 4 : 4;
        table.tell({Happening::Kind::StackGrew, state.turn, state.topCard, state.drawPenalty});
        pickColour();
        paintBa();
        table.tell({Happening::Kind::ColourChosen, state.turn, state.topCard});
        settleDrawFourStack();
    }
    if (isKind(state.topCard, kKindWild)) {
        pickColour();
        paintBa();
        table.tell({Happening::Kind::ColourChosen, state.turn, state.topCard});
    }
}

// Only a draw four that opens a stack can be challenged. A failed challenge costs the
// challenger two more, drawn once the turn has passed to it; a successful one makes the seat
// that laid the card draw the four now, and the stack is gone.
void Game::settleDrawFourStack() {
    if (state.drawPenalty != 4)
        return;
    challenge();
    if (state.challengeResult == kChallengeFailed) {
        state.drawPenalty += 2;
    } else if (state.challengeResult == kChallengeSucceeded) {
        drawCards(1);
        state.drawPenalty = kNoPenalty;
    }
}

void Game::endGameIfHandEmpty() {
    checkCall();
    if (state.hasCards == 0) {
        table.tell({Happening::Kind::Won, state.turn});
        say(text::kFinish[state.turn]);
        state.winner = state.turn;
        state.gameOn = 0;
    }
}

void Game::passTurnAfterPlay() {
    // 2 marks a card laid straight after a single draw, 1 any other play; nextTurn applies
    // the card's effect for both alike.
    state.effectPending = state.singleDraw == 0 ? 1 : 2;
    nextTurn();
    if (state.challengeResult == kChallengeFailed) {
        // The failed challenger, now on turn, draws the penalty and loses the turn.
        drawCards(1);
        state.drawPenalty = kNoPenalty;
    }
    state.challengeResult = kNoChallenge;
}

void Game::pickColour() {
    if (state.cpuTurn == 0) {
        const ColourChoice choice = chooseColour();
        if (choice != ColourChoice::Closed)
            recodeWild(static_cast<int>(choice));
    } else {
        recodeWild(randomBelow(random, 4));
    }
}

void Game::command1Click(int index) {
    recodeWild(index);
    assert(holdsAfter("command1Click"));
}

// Re-codes a wild on top to the card of the same kind in the chosen colour's block.
void Game::recodeWild(int block) {
    if (block < 0 || block > 3)
        return;
    const int kind = isCard(state.topCard) ? kindOf(state.topCard) : -1;
    if (kind == kKindWild || kind == kKindDrawFour)
        state.topCard = static_cast<CardId>(block * kKindsPerColour + kind);
}

void Game::challenge() {
    const int next = wrapSeat(state.turn + seatStep(state));
    // Only the human challenges; a computer seat always lets the draw four stand.
    if (next != 0 || ask(text::kChallengeQuestion, Answer::No) == Answer::No)
        return;
    table.tell({Happening::Kind::Challenged, next});

    // The challenge succeeds when the seat that laid the card still holds the colour that
    // was in force before it.
    cardInfo(state.prevTopCard);
    const int wanted = blockOf(state.prevTopCard);
    for (int s = 0; s < state.handCount[state.turn]; ++s) {
        const CardId held = state.hands[state.turn][s];
        cardInfo(held);
        if (isCard(held) && blockOf(held) == wanted) {
            state.challengeResult = kChallengeSucceeded;
            table.tell({Happening::Kind::ChallengeWon, state.turn});
            say(text::kChallengeSucceeded);
            return;
        }
    }
    state.challengeResult = kChallengeFailed;
    // The stack of four and two more, drawn once the turn has passed to the challenger.
    table.tell({Happening::Kind::ChallengeLost, next, kNoCard, state.drawPenalty + 2});
    say(text::kChallengeFailed);
    state.revealDraws = 1;
}

} // namespace zorbin
