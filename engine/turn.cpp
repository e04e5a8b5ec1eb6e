#include "game.h"
#include "texts.h"

namespace zorbin {

void Game::nextTurn() {
    const auto move = [this](int seats) { state.turn += state.direction == 0 ? seats : -seats; };

    if (state.effectPending == 0) {
        move(1);
    } else if (isCard(state.topCard)) {
        switch (state.topCard % kKindsPerColour) {
        case kKindReverse:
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
            move(2);
            break;
        default: // numbers, draw two, wild, wild draw four
            move(1);
            break;
        }
    }

    if (state.turn > 3)
        state.turn -= 4;
    if (state.turn < 0)
        state.turn += 4;
    state.effectPending = 0;
    table.setCaption({Element::Label5}, text::kTurnLabel[state.turn]);
}

} // namespace zorbin
