#pragma once

#include "engine/happening.h"
#include "engine/module1.h"
#include "engine/table.h"

#include <array>
#include <string>
#include <vector>

namespace zorbin::view {

// What a screen reader says about the game, paced for a real voice. A sighted player takes in
// a whole round of the computer players at a glance; a voice needs seconds for each sentence,
// and a reader drops what is queued on the next key. So the narrator gathers what happens and
// gives it out as one short sentence at the moments a player listens: when the human is to
// move, when the game has ended and before a dialog opens. What the player needs to decide is
// kept readable on demand as well (summary()), so speech a key cut off costs nothing.
//
// Plain C++ and fed only what the rules tell the window, so every window says the same. Each
// sentence is put together from the happenings it tells and what the narrator kept of the
// table as they came (the counts of cards, the top card, the human's row), never from words
// it has said.
class Narrator {
public:
    // Everything the rules tell, in order.
    void hear(const Happening& happening);
    // Which card a label now shows; the human's own row is how a drawn card is named.
    void sees(Label label, CardId card);

    // What to say now that the rules wait for the event loop: all that was gathered once the
    // human is on turn or the game is over; while the computer players move, only the human's
    // own move that came before them. Empty when there is nothing to say yet.
    std::string takeAtRest();
    // Everything gathered, to be said before a dialog opens.
    std::string takeAll();

    // What the player needs to decide, for the discard top's description: whose turn, the
    // colour in force, a pending draw, each seat's count of cards, and what happened since the
    // human's last turn. Empty before the first deal.
    std::string summary() const;

private:
    struct Told {
        Happening happening;
        CardId under = kNoCard;    // for a card laid: the top card it covered
        std::vector<CardId> drawn; // for a draw of the human's: the cards it put into the row
    };
    // One seat's doing within a sentence, as the happenings that make it: a card laid, a
    // draw, the colour chosen, the one-card call, the win. The deal is nobody's (seat -1).
    struct Clause {
        int seat = -1;
        std::vector<const Told*> parts;
    };

    std::string compose(const std::vector<Told>& told, bool withTurn) const;
    static std::vector<Clause> clausesOf(const std::vector<Told>& told);
    // "プレーヤー3 1枚 引いて 赤 7、残り1枚"
    static std::string clauseSaid(const Clause& clause);
    // One part of a clause: `before` is the part it follows, if any; `laidNext` says that a
    // card laid from this draw follows it.
    static std::string partSaid(const Told& item, const Told* before, bool laidNext);
    // "プレーヤー3の勝ち。得点 あなた -12、…。", once the scores are among what is told.
    std::string scoresSaid(const std::vector<Told>& told) const;
    // "あなたの番、場は 青 7、ドロー 4枚 待ち。", when the human's turn is the last that came.
    static std::string yourTurnSaid(const std::vector<Told>& told);

    std::vector<Told> gathered;
    std::vector<Told> sinceYourTurn;
    std::array<int, kSeats> held{};
    std::array<CardId, kRowSlots> yourRow{};
    std::array<long long, kSeats> scores{};
    CardId top = kNoCard;
    int onTurn = 0;
    long long pending = 0;
    int winner = -1;
    bool dealt = false;
    bool gameOn = false;
};

} // namespace zorbin::view
