#pragma once

#include "engine/random_source.h"
#include "engine/table.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zorbin::test {

// What a label of the fake window currently shows.
struct LabelState {
    std::string caption;
    Rgb back = kWhite;
    Rgb text = kBlack;
    bool visible = false;
    CardId card = kNoCard; // the card it shows, as the rules tell it; kNoCard face down
};

// A recording table: keeps the current state of every label, logs every message, question,
// dialog and pause and every caption outside the card rows, answers from scripts, and runs
// scripted actions during pauses and while a window is open.
class FakeTable final : public Table {
public:
    void setCaption(Label label, std::string_view text) override;
    void setBackColour(Label label, Rgb colour) override {
        ++writes;
        labels[key(label)].back = colour;
    }
    void setTextColour(Label label, Rgb colour) override {
        ++writes;
        labels[key(label)].text = colour;
    }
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
    void setBusy(bool busy) override;
    void pause() override;
    bool closing() const override { return isClosing; }

    const LabelState& at(Label label) { return labels[key(label)]; }
    std::string caption(Label label) { return at(label).caption; }
    std::vector<std::string> messages() const; // texts of the OK boxes, in order

    std::vector<std::string> log;
    std::vector<Happening> told;      // what the rules told, in order
    std::deque<Answer> answers;       // for questions; the default button when empty
    std::deque<ColourChoice> colours; // for the colour dialog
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
    static std::pair<int, int> key(Label label) {
        return {static_cast<int>(label.element), label.index};
    }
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
    void scriptPick(int value, int n) { values.push_back((value + 0.5f) / static_cast<float>(n)); }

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
