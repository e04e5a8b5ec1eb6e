#include "keyed_game.h"

#include "win32/control_ids.h"

namespace zorbin::win32::test {

KeyedGame::KeyedGame(std::uint64_t seed)
    : random(seed), answerer([this](WindowDriver& d) {
          d.waitUntil("the game's end", [&] {
              if (HWND box = d.topWindow(L"#32770")) {
                  d.press(box, VK_RETURN);
                  if (d.waitUntil("the box to close", [&] { return !IsWindow(box); }))
                      ++answered;
              }
              return over.load();
          });
      }) {
    window.setHandlers({.start = [this] { game.mnuStartClick(); },
                        .about = [this] { game.mnuHelpAboutClick(); },
                        .card = [this](int row, int index) { game.cardClick(rowOf(row), index); },
                        .yama = [this] { game.yamaClick(); },
                        .closing = [this] { table.windowClosing(); }});
    // Active, as a table a player uses: the table itself has the keyboard.
    window.show(SW_SHOW);
    SetActiveWindow(window.handle());
    settle();
}

KeyedGame::~KeyedGame() {
    over = true;
    DestroyWindow(window.handle());
    MSG left;
    while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
    }
}

void KeyedGame::settle() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void KeyedGame::press(UINT key, bool shift) const {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    const HWND focused = keyTarget();
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    PostMessageW(focused, WM_KEYDOWN, key, 1 | scan << 16);
    PostMessageW(focused, WM_KEYUP, key, 1 | scan << 16 | LPARAM{3} << 30);
    settle();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

void KeyedGame::hold(UINT key) const {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    PostMessageW(keyTarget(), WM_KEYDOWN, key, 1 | scan << 16 | LPARAM{1} << 30);
    settle();
}

HWND KeyedGame::keyTarget() const {
    const HWND focused = GetFocus();
    if (focused && (focused == window.handle() || IsChild(window.handle(), focused)))
        return focused;
    return window.handle();
}

void KeyedGame::start() const {
    PostMessageW(window.handle(), WM_COMMAND, ids::kMnuStart, 0);
    settle();
}

void KeyedGame::click(int id) const {
    SendMessageW(control(id), BM_CLICK, 0, 0);
    settle();
}

} // namespace zorbin::win32::test
