#include "win32/table_focus.h"

#include "win32/control_ids.h"
#include "win32/table_messages.h"

#include <optional>

namespace zorbin::win32 {

namespace {

using view::keyboard::Focus;
using view::keyboard::Key;
using view::keyboard::Stop;

std::optional<Key> tableKey(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_TAB:
        return GetKeyState(VK_SHIFT) < 0 ? Key::BackTab : Key::Tab;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_HOME:
        return Key::Home;
    case VK_END:
        return Key::End;
    case VK_RETURN:
        return Key::Enter;
    case VK_SPACE:
        return Key::Space;
    default:
        return std::nullopt;
    }
}

} // namespace

view::keyboard::Outcome TableFocus::press(WPARAM virtualKey) {
    const std::optional<Key> key = tableKey(virtualKey);
    if (!key)
        return {focus, view::keyboard::Action::None, false};
    const view::keyboard::Outcome outcome = view::keyboard::press(*key, focus, shown.cardsInRow());
    if (!outcome.handled)
        return outcome;
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    moveTo(outcome.focus);
    return outcome;
}

bool TableFocus::holdsFocus() const {
    const HWND focused = GetFocus();
    return focused && (focused == window || IsChild(window, focused));
}

void TableFocus::moveTo(Focus wanted) {
    focus = wanted;
    const std::optional<Label> stop = view::keyboard::labelOf(wanted);
    SetFocus(stop ? shown.label(*stop)->handle() : window);
}

void TableFocus::stopFocused(int id) {
    const std::optional<ids::LabelOfId> named = ids::labelOfId(id);
    if (!named)
        return;
    if (named->row == view::ElementRow::player1)
        focus = {Stop::Row, named->index};
    else if (named->row == view::ElementRow::yama)
        focus.stop = Stop::Pile;
    else if (named->row == view::ElementRow::ba)
        focus.stop = Stop::Discard;
}

void TableFocus::dealt() {
    if (holdsFocus())
        moveTo({});
    else
        focus = {};
}

void TableFocus::rowChanged() {
    if (settling)
        return;
    settling = true;
    PostMessageW(window, messages::kSettleFocus, 0, 0);
}

// A focused card that was hidden gave its focus to the table; it comes back to the card now in
// its place. While a box or a dialog holds the focus, the table's is only noted.
void TableFocus::settle() {
    settling = false;
    const Focus settled = view::keyboard::settle(focus, shown.cardsInRow());
    if (holdsFocus())
        moveTo(settled);
    else
        focus = settled;
}

void TableFocus::activated() {
    moveTo(view::keyboard::settle(focus, shown.cardsInRow()));
}

void TableFocus::repaintStops() const {
    for (const Stop stop : {Stop::Row, Stop::Pile, Stop::Discard})
        if (stop != Stop::Row || shown.cardsInRow() > 0)
            InvalidateRect(shown.label(*view::keyboard::labelOf({stop, focus.card}))->handle(),
                           nullptr, FALSE);
}

} // namespace zorbin::win32
