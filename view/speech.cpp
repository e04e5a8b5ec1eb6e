#include "view/speech.h"

namespace zorbin::view {

void Speech::shows(Label label, CardId card) {
    narrator.sees(label, card);
}

void Speech::happened(const Happening& happening) {
    narrator.hear(happening);
    std::string summary = narrator.summary();
    if (summary != described) {
        described = std::move(summary);
        out.describeDiscard(described);
    }
    // A whole computer round tells many things before the loop turns: one call does for all.
    if (!restAsked) {
        restAsked = true;
        out.restSoon();
    }
}

void Speech::atRest() {
    restAsked = false;
    say(narrator.takeAtRest());
}

void Speech::beforeDialog() {
    say(narrator.takeAll());
}

void Speech::say(const std::string& sentence) {
    if (!sentence.empty())
        out.say(sentence);
}

} // namespace zorbin::view
