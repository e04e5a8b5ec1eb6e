#include "view/keyboard.h"

#include <algorithm>

namespace zorbin::view::keyboard {

namespace {

int lastCard(int cards) {
    return std::max(0, cards - 1);
}

// The next stop in Tab order (or back), passing over the row while it is empty.
Stop stepped(Stop from, bool forward, int cards) {
    constexpr Stop order[] = {Stop::Row, Stop::Pile, Stop::Discard};
    int at = from == Stop::None ? (forward ? -1 : 3) : static_cast<int>(from) - 1;
    do
        at = (at + (forward ? 1 : -1) + 3) % 3;
    while (order[at] == Stop::Row && cards == 0);
    return order[at];
}

} // namespace

Focus settle(Focus focus, int cards) {
    focus.card = std::clamp(focus.card, 0, lastCard(cards));
    if (focus.stop == Stop::Row && cards == 0)
        focus.stop = Stop::None;
    return focus;
}

Outcome press(Key key, Focus focus, int cards) {
    focus = settle(focus, cards);
    Outcome out{focus, Action::None, true};
    switch (key) {
    case Key::Tab:
    case Key::BackTab:
        out.focus.stop = stepped(focus.stop, key == Key::Tab, cards);
        return out;
    case Key::Enter:
    case Key::Space:
        if (focus.stop == Stop::Row)
            out.action = Action::LayCard;
        else if (focus.stop == Stop::Pile)
            out.action = Action::Draw;
        out.handled = focus.stop != Stop::None;
        return out;
    case Key::Left:
    case Key::Right:
    case Key::Home:
    case Key::End:
        break;
    }
    if (focus.stop != Stop::Row)
        return {focus, Action::None, false};
    const int moved[] = {focus.card - 1, focus.card + 1, 0, lastCard(cards)};
    out.focus.card =
        std::clamp(moved[static_cast<int>(key) - static_cast<int>(Key::Left)], 0, lastCard(cards));
    return out;
}

std::optional<Label> labelOf(Focus focus) {
    switch (focus.stop) {
    case Stop::Row:
        return Label{Element::player1, focus.card};
    case Stop::Pile:
        return Label{Element::yama};
    case Stop::Discard:
        return Label{Element::ba};
    case Stop::None:
        break;
    }
    return std::nullopt;
}

} // namespace zorbin::view::keyboard
