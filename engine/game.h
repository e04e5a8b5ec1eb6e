#pragma once

#include "module1.h"
#include "random_source.h"
#include "table.h"

#include <cstdint>
#include <string_view>

namespace zorbin {

// The rules of the game. Game works on the one state record it is given, paints through the
// table and draws chance from the random source; it owns none of them. The click handlers are
// the entry points from the window, each inert unless the game is in the state it serves; the
// rule procedures are public so that tests can drive them one at a time.
class Game {
public:
    Game(Module1& state, Table& table, RandomSource& random);

    // Window events. Each is ignored while another action of the human is still running.
    void mnuStartClick();
    void cardClick(Element row, int index); // only player1 reacts
    void yamaClick();
    void command1Click(int index); // colour choice: 0 red, 1 blue, 2 yellow, 3 green
    void mnuHelpAboutClick(); // also during a pause, but never over another window of the rules

    // Rule procedures.
    void cardInfo(int id);
    void nextTurn();
    void checkPlay(int slot);
    void showCard(int slot);
    void removeCard(int slot);
    void checkCall();
    void playCard(int slot);
    void pickColour();
    void challenge();
    void drawCards(int fromComputer);
    void reshuffle();
    void scoreGame();
    void computerTurns();

private:
    void dealNewGame();
    void fillStock(int count, std::uint64_t taken);
    void paintBa();
    void paintFaceUp(Label label);
    void setRowSlotVisible(int seat, int slot, bool visible);
    bool fitsOrdinaryTop(Rgb topColour, std::string_view topFace) const;
    int chooseComputerSlot();
    void say(std::string_view text);
    Answer ask(std::string_view text, Answer defaultButton);
    ColourChoice chooseColour();
    // While an action of the human runs or any modal window is open, the table takes no input.
    bool inputBlocked() const { return humanActing || dialogsOpen > 0; }

    // Marks an action of the human as running for as long as it lives.
    class HumanAction {
    public:
        explicit HumanAction(bool& running) : running(running) { running = true; }
        ~HumanAction() { running = false; }
        HumanAction(const HumanAction&) = delete;
        HumanAction& operator=(const HumanAction&) = delete;

    private:
        bool& running;
    };
    // Counts a modal window of the rules as open for as long as it lives.
    class OpenDialog {
    public:
        explicit OpenDialog(int& open) : open(open) { ++open; }
        ~OpenDialog() { --open; }
        OpenDialog(const OpenDialog&) = delete;
        OpenDialog& operator=(const OpenDialog&) = delete;

    private:
        int& open;
    };

    Module1& state;
    Table& table;
    RandomSource& random;
    // The rules see one action at a time. A pause or a modal window runs a nested event loop,
    // which can deliver a click that was queued before it began; while an action of the human
    // runs, or a window of the rules is open, such a click is dropped.
    bool humanActing = false;
    int dialogsOpen = 0;
};

} // namespace zorbin
