// Whose turn it is, and which card may be laid on the top card.
#include "engine/game.h"
#include "engine/rule_queries.h"
#include "engine/texts.h"

namespace zorbin {

void Game::nextTurn() {
    const auto move = [this](int seats) { state.turn += seatStep(state) * seats; };

    if (state.effectPending == 0) {
        move(1);
    } else if (isCard(state.topCard)) {
        switch (kindOf(state.topCard)) {
        case kKindReverse:
            table.tell({Happening::Kind::Reversed, state.turn});
            if (state.direction == 0) {
                table.setCaption({Element::muki}, text::kArrowDown);
                state.direction = 1;
                state.turn -= 1;
            } else {
                table.setCaption({Element::muki}, text::kArrowUp);
                state.direction = 0;
                state.turn += 1;
            }
            break;
        case kKindSkip:
            table.tell({Happening::Kind::Skipped, wrapSeat(state.turn + seatStep(state))});
            move(2);
            break;
        default: // numbers, draw two, wild, wild draw four
            move(1);
            break;
        }
    }

    state.turn = wrapSeat(state.turn);
    state.effectPending = 0;
    table.setCaption({Element::Label5}, text::kTurnLabel[state.turn]);
    if (state.gameOn == 1)
        table.tell({Happening::Kind::TurnTo, state.turn, state.topCard,
                    stackPending(state) ? state.drawPenalty : 0});
}

bool Game::checkPlay(int slot) {
    const CardId card = state.hands[state.turn][slot];
    // Both are decoded, the candidate last, as the rule reads them.
    cardInfo(state.topCard);
    cardInfo(card);
    const bool allowed = mayLay(card, state.topCard, state.drawPenalty);
    state.cannotPlay = allowed ? 0 : 1;
    return allowed;
}

} // namespace zorbin
