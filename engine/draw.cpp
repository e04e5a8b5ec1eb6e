// Drawing from the stock, and rebuilding it when it runs out.
#include "engine/game.h"
#include "engine/rule_queries.h"
#include "engine/texts.h"

#include <cassert>
#include <cstdint>

namespace zorbin {

void Game::yamaClick() {
    if (inputBlocked() || state.gameOn == 0 || state.turn != 0)
        return;
    drawCards(0);
    assert(holdsAfter("yamaClick"));
}

void Game::drawCards(int fromComputer) {
    table.setCaption({Element::drow}, "");
    table.setCaption({Element::callMark, state.turn}, "");
    if (state.gameOn == 0)
        return;

    state.singleDraw = stackPending(state) ? 0 : 1;
    const int held = state.handCount[state.turn];
    drawIntoHand();
    table.tell({Happening::Kind::Drew, state.turn, kNoCard, state.handCount[state.turn] - held});
    state.drawPenalty = kNoPenalty;
    if (layDrawnCardIfWanted(fromComputer))
        return;
    // The penalty of a successful challenge: the caller passes the turn itself.
    if (state.challengeResult == kChallengeSucceeded)
        return;
    passTurnAfterDraw(fromComputer);
}

// Draws `drawPenalty` cards into the hand of `turn`, up to the most a row can show.
void Game::drawIntoHand() {
    auto& hand = state.hands[state.turn];
    int& count = state.handCount[state.turn];
    for (auto left = static_cast<std::int16_t>(state.drawPenalty); left >= 1; --left) {
        if (count >= kRowSlots) {
            say(text::kHandFull);
            break;
        }
        // The stock stays empty when it ran out with nothing buried; it is rebuilt as soon as
        // cards have been buried since, and until then nothing can be drawn.
        if (state.deckTop < 0 && state.playedCount > 0)
            reshuffle();
        if (state.deckTop < 0)
            break;

        hand[count] = state.deck[state.deckTop];
        // A lost challenge shows the cards drawn for it.
        const bool faceDown = state.revealDraws == 0 && state.cpuTurn == 1;
        paintSlot({rowOf(state.turn), count}, prepareSlotFace(hand[count], faceDown));
        count += 1;
        state.deckTop -= 1;
        if (state.deckTop == -1)
            reshuffle();
    }
}

// A single card drawn that fits may be laid at once: the human is asked, a computer seat
// always lays it. Returns whether it was laid, which ends the draw.
bool Game::layDrawnCardIfWanted(int fromComputer) {
    const int count = state.handCount[state.turn];
    if (state.singleDraw != 1 || count == 0)
        return false;
    const CardId card = state.hands[state.turn][count - 1];
    cardInfo(state.topCard);
    cardInfo(card);
    // Nothing is pending after a draw: the card fits as on any ordinary top.
    if (!mayLay(card, state.topCard, kNoPenalty))
        return false;
    const Answer answer =
        state.cpuTurn == 0 ? ask(text::kPlayDrawnQuestion, Answer::Yes) : Answer::Yes;
    if (answer != Answer::Yes)
        return false;
    playCard(count - 1);
    state.singleDraw = 0;
    if (fromComputer == 0)
        computerTurns();
    return true;
}

// The drawn cards' seat loses its turn; no card effect applies.
void Game::passTurnAfterDraw(int fromComputer) {
    state.effectPending = 0;
    nextTurn();
    state.singleDraw = 0;
    if (fromComputer == 0)
        computerTurns();
}

void Game::reshuffle() {
    table.setBusy(true);
    random.reseedRandom();

    // Ids held by a hand may not enter the stock, nor may one id twice.
    std::uint64_t taken = 0;
    for (int p = 0; p < kSeats; ++p)
        for (int s = 0; s < state.handCount[p]; ++s)
            taken |= std::uint64_t{1} << state.hands[p][s];
    fillStock(state.playedCount, taken);
    state.deckTop = state.playedCount - 1;
    state.playedCount = 0;
    table.setBusy(false);
}

} // namespace zorbin
