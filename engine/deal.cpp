#include "engine/game.h"
#include "engine/texts.h"

#include <cassert>
#include <cstdint>

namespace zorbin {

void Game::mnuStartClick() {
    if (inputBlocked() || state.gameOn == 1)
        return;
    table.setBusy(true);
    dealNewGame();
    nextTurn();
    computerTurns(); // which ends with the busy pointer off
    assert(holdsAfter("mnuStartClick"));
}

void Game::dealNewGame() {
    clearTable();
    shuffleStock();
    dealHands();
    turnUpFirstCard();
    resetGameFields();
    table.tell({Happening::Kind::Dealt, 0, state.topCard});
}

// Empty hands and rows, seven cards due to each seat, no call marks.
void Game::clearTable() {
    state.gameOn = 0;
    for (int p = 0; p < kSeats; ++p) {
        for (int s = 0; s < kRowSlots; ++s) {
            state.hands[p][s] = kNoCard;
            table.setVisible({rowOf(p), s}, false);
        }
        state.handCount[p] = kDealtCards;
        table.setCaption({Element::callMark, p}, "");
    }
}

void Game::shuffleStock() {
    random.reseedRandom();
    fillStock(kCardCount, 0);
    state.deckTop = kCardCount - 1;
}

// Each position takes the first drawn id that is neither taken nor already in the stock; the
// mask answers "already there?" exactly as a scan of the earlier positions would. The
// reshuffle fills the stock the same way, with the ids the hands hold taken.
void Game::fillStock(int count, std::uint64_t taken) {
    for (int i = 0; i < count; ++i) {
        int x;
        do {
            x = randomBelow(random, kCardCount);
        } while (taken >> x & 1u);
        taken |= std::uint64_t{1} << x;
        state.deck[i] = static_cast<CardId>(x);
    }
}

// One card to each seat in turn, seven rounds, from the top of the stock: the human's face
// up, the computers' face down.
void Game::dealHands() {
    for (int s = 0; s < kDealtCards; ++s) {
        for (int p = 0; p < kSeats; ++p) {
            const CardId card = state.deck[state.deckTop];
            state.hands[p][s] = card;
            const CardLook look = prepareSlotFace(card, false);
            const Label slot{rowOf(p), s};
            if (p == 0) {
                paintSlot(slot, look);
            } else {
                table.setBackColour(slot, kGrey);
                table.setCaption(slot, text::kHidden);
                table.setVisible(slot, true);
                table.showsCard(slot, kNoCard);
            }
            --state.deckTop;
        }
    }
}

void Game::turnUpFirstCard() {
    state.topCard = state.deck[state.deckTop];
    paintBa();
    --state.deckTop;
}

// The first card's effect is pending: the nextTurn that follows the deal applies it.
void Game::resetGameFields() {
    state.gameOn = 1;
    state.direction = 0;
    table.setCaption({Element::muki}, text::kArrowUp);
    state.turn = 0;
    state.drawPenalty = 1;
    state.singleDraw = 0;
    state.playedCount = 0;
    state.challengeResult = 0;
    state.cpuTurn = 0;
    state.revealDraws = 0;
    state.effectPending = 1;
}

} // namespace zorbin
