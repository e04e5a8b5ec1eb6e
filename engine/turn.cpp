// Whose turn it is, and which card may be laid on the top card.
#include "engine/game.h"
#include "engine/texts.h"

namespace zorbin {

void Game::nextTurn() {
    const auto move = [this](int seats) { state.turn += state.direction == 0 ? seats : -seats; };

    if (state.effectPending == 0) {
        move(1);
    } else if (isCard(state.topCard)) {
        switch (state.topCard % kKindsPerColour) {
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
            table.tell(
                {Happening::Kind::Skipped, wrapSeat(state.turn + (state.direction == 0 ? 1 : -1))});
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
                    state.drawPenalty == 1 ? 0 : state.drawPenalty});
}

void Game::checkPlay(int slot) {
    const CardLook top = readTop();
    const CardLook card = read(state.hands[state.turn][slot]);

    const bool sameFace = card.face == top.face;
    const bool stackPending = isDrawFace(top.face) && state.drawPenalty != 1;
    // A draw card may answer a pending stack only with its own face.
    const bool answersStack = stackPending && sameFace;
    const bool onWild =
        top.face == "W" && (card.face == "D4" || sameFace || card.colour == top.colour);
    const bool onOrdinary = (isNumberFace(top.face) || top.face == "R" || top.face == "S" ||
                             (isDrawFace(top.face) && !stackPending)) &&
                            fitsOrdinaryTop(card, top);
    state.cannotPlay = answersStack || onWild || onOrdinary ? 0 : 1;
}

} // namespace zorbin
