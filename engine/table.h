#pragma once

#include "engine/card.h"
#include "engine/happening.h"

#include <cstdint>
#include <string_view>

namespace zorbin {

// The labels of the table window that the rules paint, by their element names.
// The card rows come first and in seat order: seat p's row is element p.
enum class Element : std::uint8_t {
    player1 = 0, // seat 0's card row, index 0..24
    player2 = 1,
    player3 = 2,
    player4 = 3,
    tensu = 4,    // score labels, index 0..3
    callMark = 5, // one-card call marks, index 0..3
    ba = 6,       // discard top
    yama = 7,     // draw pile
    Label5 = 8,   // whose turn
    muki = 9,     // direction arrow
    drow = 10,    // draw-two / draw-four announcement
};
inline constexpr int kElementCount = 11;

struct Label {
    Element element;
    int index = 0;
    friend constexpr bool operator==(Label, Label) = default;
};

// The card row of a seat 0..3.
constexpr Element rowOf(int seat) {
    return static_cast<Element>(seat);
}
constexpr bool isRow(Element element) {
    return element <= Element::player4;
}
static_assert(rowOf(0) == Element::player1 && rowOf(3) == Element::player4);
static_assert(!isRow(Element::tensu) && static_cast<int>(Element::drow) == kElementCount - 1);

enum class Answer : std::uint8_t { Yes, No };

// What the colour dialog reports: one of the four buttons, or its close box.
enum class ColourChoice : std::uint8_t { Red, Blue, Yellow, Green, Closed };

// Everything the rules need of the window. The engine writes through it and never reads a
// label back. Implemented by the Qt window, by the recording fake of the tests and by the
// silent table of the simulator.
class Table {
public:
    virtual ~Table() = default;

    virtual void setCaption(Label label, std::string_view text) = 0;
    virtual void setBackColour(Label label, Rgb colour) = 0;
    virtual void setTextColour(Label label, Rgb colour) = 0;
    virtual void setVisible(Label label, bool visible) = 0;

    // Shows text with one OK button, modal to the table window; returns once it is closed.
    virtual void message(std::string_view text) = 0;
    // Asks a Yes/No question, modal; Enter picks defaultButton.
    virtual Answer ask(std::string_view text, Answer defaultButton) = 0;
    // Shows the colour dialog modally; returns the button pressed or Closed.
    virtual ColourChoice chooseColour() = 0;
    // Shows the About box modally; returns once it is closed.
    virtual void showAbout() = 0;

    // Tells which card a card label or the discard top now shows, for a screen reader to
    // name it by: a card id, or kNoCard for one face down.
    virtual void showsCard(Label label, CardId card) = 0;
    // Tells what just happened on the table, for a screen reader to say.
    virtual void tell(const Happening& happening) = 0;

    // Busy pointer over the whole application; one "off" undoes any number of "on".
    virtual void setBusy(bool busy) = 0;
    // Blocks for one second of elapsed time while the window stays live.
    virtual void pause() = 0;
    // True once the program has begun to close; the rules then stop at once.
    virtual bool closing() const = 0;
};

} // namespace zorbin
