#pragma once

#include "engine/card.h"
#include "view/elements.h"

#include <string_view>

// The page's side of the browser's front end, as the C++ sees it: each call goes to the
// script that draws the table (site/page.js). Labels are known by where they stand in
// view::kLabelEntries.
namespace zorbin::web::page {

// What the page tells the program. A key is one of view::keyboard::Key.
enum class EventKind : int { None = 0, Start, About, Card, Yama, Key, Answer, Focus };
struct Event {
    EventKind kind = EventKind::None;
    int value = 0;       // the card's index, the key, the answer of the dialog that closed, or the
                         // label the page's focus moved to
    bool repeat = false; // a key's: the keyboard's auto-repeat of a key held down
};

// Makes the window: its menu bar and every label of the table as it stands at start.
void build();

void setCaption(int label, std::string_view text);
void setBackColour(int label, Rgb colour);
void setTextColour(int label, Rgb colour);
void setVisible(int label, bool visible);
// What a screen reader calls the label, and the longer description it may ask for.
void setName(int label, std::string_view name);
void setDescription(int label, std::string_view description);

// Moves the keyboard's focus to a label, or back to the table itself for none.
void focus(int label);
// From the first key on the table, the focus shows.
void showFocus();
// Hands a sentence to the screen reader's polite live region.
void say(std::string_view sentence);
void setBusy(bool busy);

// Opens a modal dialog; its answer comes back as an Answer event once it closes: 0 for OK,
// 0 Yes or 1 No (Answer's order), a ColourChoice, or 0 for the About box closed.
void openMessage(std::string_view text);
void openQuestion(std::string_view text, bool yesIsDefault);
void openColours();
void openAbout();

// Waits, without using the processor, for the page's next event, at most `milliseconds`
// (for ever when negative); false when the time ran out first.
bool nextEvent(double milliseconds, Event& event);
// The computer players' pause in milliseconds: one second, or less where the page's address
// asks for it (?pause=100), as the end-to-end tests do to play many games.
int pauseMilliseconds();
// Milliseconds of a steady clock.
double now();

} // namespace zorbin::web::page
