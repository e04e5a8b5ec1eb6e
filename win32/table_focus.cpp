#include "win32/table_focus.h"

#include "win32/control_ids.h"
#include "win32/table_messages.h"

#include <optional>

namespace zorbin::win32 {

namespace {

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

// WM_KEYDOWN's lParam: the key was down already, so that this is the keyboard's auto-repeat.
constexpr LPARAM kWasDown = LPARAM{1} << 30;

} // namespace

view::FocusController::Answer TableFocus::press(WPARAM virtualKey, LPARAM flags) {
    const std::optional<Key> key = tableKey(virtualKey);
    if (!key)
        return {current(), std::nullopt, view::keyboard::Action::None, false};
    const view::FocusController::Answer answer = controller.press(*key, (flags & kWasDown) != 0);
    if (!answer.handled)
        return answer;
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    moveTo(answer);
    return answer;
}

bool TableFocus::holdsFocus() const {
    const HWND focused = GetFocus();
    return focused && (focused == window || IsChild(window, focused));
}

void TableFocus::moveTo(const view::FocusController::Answer& answer) {
    SetFocus(answer.label ? shown.label(*answer.label)->handle() : window);
}

void TableFocus::stopFocused(int id) {
    if (const std::optional<ids::LabelOfId> named = ids::labelOfId(id))
        controller.focused(named->row, named->index);
}

void TableFocus::dealt() {
    const view::FocusController::Answer answer = controller.dealt();
    if (holdsFocus())
        moveTo(answer);
}

void TableFocus::rowSlotShown(int slot, bool visible) {
    controller.rowSlotShown(slot, visible);
    if (settling)
        return;
    settling = true;
    PostMessageW(window, messages::kSettleFocus, 0, 0);
}

// A focused card that was hidden gave its focus to the table; it comes back to the card now in
// its place. While a box or a dialog holds the focus, the table's is only noted.
void TableFocus::settle() {
    settling = false;
    const view::FocusController::Answer answer = controller.moved();
    if (holdsFocus())
        moveTo(answer);
}

void TableFocus::activated() {
    moveTo(controller.moved());
}

void TableFocus::repaintStops() const {
    for (const Stop stop : {Stop::Row, Stop::Pile, Stop::Discard})
        if (stop != Stop::Row || controller.cards() > 0)
            InvalidateRect(
                shown.label(*view::keyboard::labelOf({stop, controller.focus().card}))->handle(),
                nullptr, FALSE);
}

} // namespace zorbin::win32
