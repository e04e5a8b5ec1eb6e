#include "tests/support/fake_table.h"

#include <cstdio>
#include <iterator>
#include <stdexcept>

namespace zorbin::test {

namespace {

// Indexed by the element's value.
constexpr const char* kElementNames[] = {"player1", "player2",  "player3", "player4",
                                         "tensu",   "callMark", "ba",      "yama",
                                         "Label5",  "muki",     "drow"};
static_assert(std::size(kElementNames) == kElementCount);

const char* answerName(Answer a) {
    return a == Answer::Yes ? "Yes" : "No";
}

std::string colourName(Rgb c) {
    const std::pair<Rgb, const char*> named[] = {
        {kRed, "red"},     {kBlue, "blue"},   {kYellow, "yellow"}, {kGreen, "green"},
        {kWhite, "white"}, {kBlack, "black"}, {kGrey, "grey"}};
    for (const auto& [colour, name] : named)
        if (colour == c)
            return name;
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
    return hex;
}

} // namespace

std::string labelName(Label label) {
    std::string name = kElementNames[static_cast<int>(label.element)];
    if (isRow(label.element) || label.element == Element::tensu ||
        label.element == Element::callMark) {
        // Piece by piece: GCC 12 at -O3 takes "(" + std::to_string(...) for an overlapping copy.
        name += '(';
        name += std::to_string(label.index);
        name += ')';
    }
    return name;
}

void FakeTable::setCaption(Label label, std::string_view text) {
    ++writes;
    labels[key(label)].caption = std::string(text);
    if (!isRow(label.element))
        log.push_back(labelName(label) + " = " + std::string(text));
}

void FakeTable::setBackColour(Label label, Rgb colour) {
    ++writes;
    changeColour(label, labels[key(label)].back, colour, "back");
}

void FakeTable::setTextColour(Label label, Rgb colour) {
    ++writes;
    changeColour(label, labels[key(label)].text, colour, "text");
}

// A colour written again unchanged looks the same on the table, so only changes are logged.
void FakeTable::changeColour(Label label, std::optional<Rgb>& now, Rgb colour, const char* which) {
    if (now != colour)
        colourLog.push_back(labelName(label) + " " + which + " " + colourName(colour));
    now = colour;
}

template <class T>
T FakeTable::read(Label label, std::optional<T> LabelState::*property, const char* what) const {
    const auto found = labels.find(key(label));
    if (found == labels.end() || !(found->second.*property))
        throw std::logic_error(labelName(label) + ": " + what + " read but never written");
    return *(found->second.*property);
}

std::string FakeTable::caption(Label label) const {
    return read(label, &LabelState::caption, "caption");
}
Rgb FakeTable::back(Label label) const {
    return read(label, &LabelState::back, "back colour");
}
Rgb FakeTable::text(Label label) const {
    return read(label, &LabelState::text, "text colour");
}
bool FakeTable::visible(Label label) const {
    return read(label, &LabelState::visible, "visibility");
}
CardId FakeTable::card(Label label) const {
    return read(label, &LabelState::card, "card");
}

void FakeTable::message(std::string_view text) {
    log.push_back("message: " + std::string(text));
    if (whileOpen)
        whileOpen();
}

std::vector<std::string> FakeTable::messages() const {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.rfind("message: ", 0) == 0)
            out.push_back(line.substr(9));
    return out;
}

Answer FakeTable::ask(std::string_view text, Answer defaultButton) {
    Answer answer = defaultButton;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    log.push_back("ask: " + std::string(text) + " [default " + answerName(defaultButton) + "] -> " +
                  answerName(answer));
    if (whileOpen)
        whileOpen();
    return answer;
}

ColourChoice FakeTable::chooseColour() {
    ColourChoice choice = unscriptedColour;
    if (!colours.empty()) {
        choice = colours.front();
        colours.pop_front();
    }
    static const char* const names[] = {"red", "blue", "yellow", "green", "closed"};
    log.push_back(std::string("colour dialog -> ") + names[static_cast<int>(choice)]);
    if (whileOpen)
        whileOpen();
    return choice;
}

void FakeTable::showAbout() {
    log.emplace_back("about");
    if (whileOpen)
        whileOpen();
}

void FakeTable::setBusy(bool on) {
    busy = on;
    if (on)
        ++busyOnCalls;
}

void FakeTable::pause() {
    ++pauses;
    log.emplace_back("pause");
    if (!duringPause.empty()) {
        auto action = std::move(duringPause.front());
        duringPause.pop_front();
        action();
    }
    if (everyPause)
        everyPause();
}

float ScriptedRandom::nextRandom() {
    if (values.empty())
        return fallback.nextRandom();
    const float v = values.front();
    values.pop_front();
    return v;
}

void ScriptedRandom::scriptDeck(const std::vector<int>& order) {
    for (int id : order)
        scriptPick(id, 60);
}

std::vector<int> shuffleDealing(const std::vector<std::vector<int>>& hands, int first) {
    std::vector<int> order(60, -1);
    std::vector<bool> used(60, false);
    for (std::size_t p = 0; p < hands.size(); ++p)
        for (std::size_t s = 0; s < hands[p].size(); ++s) {
            order[59 - 4 * s - p] = hands[p][s];
            used[static_cast<std::size_t>(hands[p][s])] = true;
        }
    order[31] = first;
    used[static_cast<std::size_t>(first)] = true;
    int next = 0;
    for (auto& slot : order) {
        if (slot != -1)
            continue;
        while (used[static_cast<std::size_t>(next)])
            ++next;
        slot = next++;
    }
    return order;
}

} // namespace zorbin::test
