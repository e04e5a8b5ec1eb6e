#pragma once

#include "engine/module1.h"
#include "engine/random_source.h"
#include "engine/table.h"

#include <cstdint>
#include <string_view>

namespace zorbin {

// The rules of the game. Game works on the one state record it is given, paints through the
// table and draws chance from the random source; it owns none of them. The click handlers are
// the entry points from the window, each inert unless the game is in the state it serves; the
// rule procedures are public so that tests can drive them one at a time. Most act on the seat
// `turn` and talk through fields of the record, as their contracts below say.
class Game {
public:
    Game(Module1& record, Table& window, RandomSource& chance);

    // --- The window's entry points ---------------------------------------------------------
    // Each is ignored while a modal window of the rules is open; the others' own guards (a
    // game on, seat 0 on turn) keep them out of the computer players' turns. In the assertion
    // build each that can change the record, and the computer players' loop, asserts as it
    // ends that the record holds the invariants (engine/invariants.h).
    void mnuStartClick();                   // deals a new game when none is on (deal.cpp)
    void cardClick(Element row, int index); // only player1 reacts (play.cpp)
    void yamaClick();                       // seat 0 draws (draw.cpp)
    void command1Click(int index); // colour button 0..3: re-codes a wild `topCard` (play.cpp)
    void mnuHelpAboutClick(); // also during a pause, but never over another window of the rules

    // --- The rule procedures ---------------------------------------------------------------
    // Decodes `id` into the scratch pair `cardColour` / `cardFace`; a non-card leaves it.
    void cardInfo(int id);
    // Passes `turn` on, applying the top card's effect when `effectPending` is set; clears it
    // and names the seat in Label5 (turn.cpp).
    void nextTurn();
    // Sets `cannotPlay` to 0 when the card in `slot` of `turn` may go on `topCard`, 1 when not,
    // and returns whether it may (turn.cpp).
    bool checkPlay(int slot);
    // Paints the scratch pair into `slot` of the row of `turn` (hand_rows.cpp).
    void showCard(int slot);
    // Takes the card in `slot` out of the hand of `turn` and closes the gap (hand_rows.cpp).
    void removeCard(int slot);
    // Sets the call mark of `turn` and `hasCards` from its hand count (hand_rows.cpp).
    void checkCall();
    // Lays the card in `slot` of `turn` if it may go, with all that follows (play.cpp).
    void playCard(int slot);
    // Has the colour of a wild just laid chosen: by the dialog for the human, at random for a
    // computer seat (`cpuTurn`) (play.cpp).
    void pickColour();
    // Re-codes a wild `topCard` to the card of its kind in colour block 0..3 (play.cpp).
    void recodeWild(int block);
    // Lets the human challenge a draw four laid by the seat before; sets `challengeResult`
    // (play.cpp).
    void challenge();
    // `turn` draws `drawPenalty` cards, may lay a single drawn card, and passes the turn;
    // fromComputer 0 starts the computer players afterwards (draw.cpp).
    void drawCards(int fromComputer);
    // Rebuilds the stock from the ids no hand holds (draw.cpp).
    void reshuffle();
    // Settles the scores for `winner` and shows them (score.cpp).
    void scoreGame();
    // Plays seats 1 to 3 while a game is on and it is not seat 0's turn (computer_players.cpp).
    void computerTurns();

private:
    // The deal, in its order of effects (deal.cpp).
    void dealNewGame();
    void clearTable();
    void shuffleStock();
    void dealHands();
    void turnUpFirstCard();
    void resetGameFields();
    void fillStock(int count, std::uint64_t taken);

    // Laying a card (play.cpp).
    void layOnDiscard(int slot);
    void applyDrawAndWildEffects();
    void settleDrawFourStack();
    void endGameIfHandEmpty();
    void passTurnAfterPlay();

    // Drawing (draw.cpp).
    void drawIntoHand();
    bool layDrawnCardIfWanted(int fromComputer);
    void passTurnAfterDraw(int fromComputer);

    // Painting the rows and the discard top (hand_rows.cpp).
    CardLook prepareSlotFace(int id, bool faceDown);
    void paintSlot(Label slot, CardLook look);
    void paintBa();

    int chooseComputerSlot();
    void say(std::string_view text);
    Answer ask(std::string_view text, Answer defaultButton);
    ColourChoice chooseColour();
    // While a modal window of the rules is open, the table takes no input.
    bool inputBlocked() const { return dialogsOpen > 0; }
#ifndef NDEBUG
    // Whether the record holds the invariants (engine/invariants.h) as `entry` ends; a breach is
    // written to the standard error, naming both. The entry points assert it, and only the
    // assertion build has it: the release program carries neither the look nor its message.
    bool holdsAfter(const char* entry) const;
#endif

    // Counts a modal window of the rules as open for as long as it lives.
    class UnderWay {
    public:
        explicit UnderWay(int& counter) : count(counter) { ++count; }
        ~UnderWay() { --count; }
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;

    private:
        int& count;
    };

    Module1& state;
    Table& table;
    RandomSource& random;
    // The rules see one action at a time. A pause or a modal window runs a nested event loop,
    // which can deliver a click that was queued before it began. While a window of the rules is
    // open such a click is dropped; in a pause the computer players are on turn, which every
    // handler but the About box's refuses by its own guard.
    int dialogsOpen = 0;
};

} // namespace zorbin
