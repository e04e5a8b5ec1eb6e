#pragma once

#include "engine/game.h"
#include "engine/module1.h"
#include "engine/random_source.h"
#include "recording_announcer.h"
#include "win32/table_window.h"
#include "win32/win32_table.h"
#include "window_driver.h"

#include <atomic>
#include <cstdint>
#include <windows.h>

namespace zorbin::win32::test {

// A seeded game on a table window of its own, wired as the program wires it, with no pause
// for the computer players: each action of the human's runs to the human's next turn before
// the queue is empty. Everything is driven on the test's thread, through the window's queue;
// a second thread answers every box the rules open with its default button, and counts them.
class KeyedGame {
public:
    explicit KeyedGame(std::uint64_t seed);
    ~KeyedGame();
    KeyedGame(const KeyedGame&) = delete;
    KeyedGame& operator=(const KeyedGame&) = delete;

    // Dispatches all that waits in the thread's queue, and what that posts in turn.
    static void settle();
    // A key pressed and released in the window with the focus, Shift held if asked, then the
    // queue settled.
    void press(UINT key, bool shift = false) const;
    // A key held down: its WM_KEYDOWN as the keyboard repeats it, the key down already, then
    // the queue settled.
    void hold(UINT key) const;
    // The menu's ｽﾀｰﾄ, as a click on it sends it.
    void start() const;
    // A click on a child of the table, as a button's BN_CLICKED or a label's press sends it.
    void click(int id) const;

    HWND control(int id) const { return GetDlgItem(window.handle(), id); }
    int boxesAnswered() const { return answered.load(); }

    TableWindow window{GetModuleHandleW(nullptr)};
    RecordingAnnouncer voice;
    Win32Table table{window, voice, 0};
    Module1 state;
    SeededRandom random;
    Game game{state, table, random};

private:
    // The window with the focus, or the table where the focus is none of its windows.
    HWND keyTarget() const;

    std::atomic<bool> over = false;
    std::atomic<int> answered = 0;
    WindowDriver answerer;
};

} // namespace zorbin::win32::test
