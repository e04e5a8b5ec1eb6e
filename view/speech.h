#pragma once

#include "engine/happening.h"
#include "engine/table.h"
#include "view/narrator.h"

#include <string>

namespace zorbin::view {

// What the speech asks of a front end, each its toolkit's call.
class SpeechFrontEnd {
public:
    virtual ~SpeechFrontEnd() = default;
    // Says `sentence` through the screen reader now; it is never empty.
    virtual void say(const std::string& sentence) = 0;
    // Makes `text` the discard top's description, which a reader reads on demand.
    virtual void describeDiscard(const std::string& text) = 0;
    // Calls Speech::atRest() once the event loop next turns, when the rules have given it back.
    virtual void restSoon() = 0;
};

// The one glue between the rules' news and a screen reader, the same for every front end:
// what the rules tell and the cards the labels show go in; out come, through the front end,
// the sentence to say at the moment a player listens and the discard top's description,
// kept in step with every happening. The front end reports its moments (at rest, before a
// dialog) and carries out what it is told.
class Speech {
public:
    explicit Speech(SpeechFrontEnd& frontEnd) : out(frontEnd) {}

    // A label now shows `card` (Table::showsCard).
    void shows(Label label, CardId card);
    // The rules told `happening` (Table::tell): the description follows it at once, the
    // sentence waits for the next rest.
    void happened(const Happening& happening);
    // The rules wait for the event loop: a pause of the computer players, or a handler done.
    void atRest();
    // A box or dialog is about to open, after which a reader speaks of it alone.
    void beforeDialog();

private:
    void say(const std::string& sentence);

    SpeechFrontEnd& out;
    Narrator narrator;
    std::string described;
    bool restAsked = false; // a call of atRest() is on its way
};

} // namespace zorbin::view
