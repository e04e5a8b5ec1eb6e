#pragma once

namespace zorbin {

class Game;
namespace ui {
class FrmTable;
}

// Routes the window's clicks to the game's handlers. Each is queued, so a handler that waits
// (the computer players' pauses, a dialog) runs from the event loop and not from inside the
// menu's or the label's own event handling.
void connectGame(ui::FrmTable& window, Game& game);

} // namespace zorbin
