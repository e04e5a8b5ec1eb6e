#pragma once

#include "engine/random_source.h"
#include "engine/table.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorbin::test {

// A recording table: keeps the current state of every label, logs every message, question,
// dialog and pause and every caption outside the card rows, logs every change of a label's
// colours apart, answers from scripts, and runs scripted actions during pauses and while a
// window is open.
//
// A label property is read back only once something wrote it: reading one never written
// throws, naming the label, so that no test can pass on what a fresh table happens to hold. A
// test that means "the rules cleared this" paints a stale value first.
class FakeTable final : public Table {
public:
    void setCaption(Label label, std::string_view text) override;
    void setBackColour(Label label, Rgb colour) override;
    void setTextColour(Label label, Rgb colour) override;
    void setVisible(Label label, bool visible) override {
        ++writes;
        labels[key(label)].visible = visible;
    }
    void message(std::string_view text) override;
    Answer ask(std::string_view text, Answer defaultButton) override;
    ColourChoice chooseColour() override;
    void showAbout() override;
    void showsCard(Label label, CardId card) override { labels[key(label)].card = card; }
    void tell(const Happening& happening) override { told.push_back(happening); }
    void setBusy(bool on) override;
    void pause() override;
    bool closing() const override { return isClosing; }

    // What a label shows now, as last written.
    std::string caption(Label label) const;
    Rgb back(Label label) const;
    Rgb text(Label label) const;
    bool visible(Label label) const;
    CardId card(Label label) const; // as the rules told it; kNoCard face down

    std::vector<std::string> messages() const; // texts of the OK boxes, in order

    std::vector<std::string> log;
    std::vector<std::string> colourLog; // "ba back red": each change of a back or text colour
    std::vector<Happening> told;        // what the rules told, in order
    std::deque<Answer> answers;         // for questions; the default button when empty
    std::deque<ColourChoice> colours;   // for the colour dialog
    ColourChoice unscriptedColour = ColourChoice::Closed;
    std::deque<std::function<void()>> duringPause; // one action per pause, in order
    std::function<void()> everyPause;              // run at every pause after the above
    std::function<void()> whileOpen;               // run inside every message, question and dialog
    int pauses = 0;
    int busyOnCalls = 0;
    int writes = 0; // label properties set
    bool busy = false;
    bool isClosing = false;

private:
    struct LabelState {
        std::optional<std::string> caption;
        std::optional<Rgb> back;
        std::optional<Rgb> text;
        std::optional<bool> visible;
        std::optional<CardId> card;
    };

    static std::pair<int, int> key(Label label) {
        return {static_cast<int>(label.element), label.index};
    }
    template <class T>
    T read(Label label, std::optional<T> LabelState::*property, const char* what) const;
    void changeColour(Label label, std::optional<Rgb>& now, Rgb colour, const char* which);

    std::map<std::pair<int, int>, LabelState> labels;
};

// Hands out the scripted values first, then a seeded sequence; counts the reseeds.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : fallback(seed) {}
    void reseedRandom() override { ++reseeds; }
    float nextRandom() override;

    // Scripts the shuffle so that deck(i) = order[i].
    void scriptDeck(const std::vector<int>& order);
    // Scripts one draw that yields `value` for floor(r * n).
    void scriptPick(int value, int n) {
        values.push_back((static_cast<float>(value) + 0.5f) / static_cast<float>(n));
    }

    std::deque<float> values;
    int reseeds = 0;

private:
    SeededRandom fallback;
};

std::string labelName(Label label);

// A shuffle order that deals hands[p] to seat p (as many seats as given) and turns up `first`;
// every other id fills the remaining positions in ascending order.
std::vector<int> shuffleDealing(const std::vector<std::vector<int>>& hands, int first);

} // namespace zorbin::test
