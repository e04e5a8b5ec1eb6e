#include "fake_table.h"

namespace zorbin::test {

namespace {

const char* const kElementNames[] = {"player1", "player2", "player3", "player4",
                                     "tensu",   "callMark", "ba",     "yama",
                                     "Label5",  "muki",     "drow"};

bool isRow(Element e) { return static_cast<int>(e) <= static_cast<int>(Element::player4); }

const char* answerName(Answer a) { return a == Answer::Yes ? "Yes" : "No"; }

} // namespace

std::string labelName(Label label) {
    std::string name = kElementNames[static_cast<int>(label.element)];
    if (isRow(label.element) || label.element == Element::tensu ||
        label.element == Element::callMark)
        name += "(" + std::to_string(label.index) + ")";
    return name;
}

void FakeTable::setCaption(Label label, std::string_view text) {
    labels[key(label)].caption = std::string(text);
    if (logCaptions && !isRow(label.element))
        log.push_back(labelName(label) + " = " + std::string(text));
}

void FakeTable::message(std::string_view text) {
    log.push_back("message: " + std::string(text));
    if (onMessage)
        onMessage();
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
    log.push_back("ask: " + std::string(text) + " [default " + answerName(defaultButton) +
                  "] -> " + answerName(answer));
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
    return choice;
}

void FakeTable::showAbout() { log.push_back("about"); }

void FakeTable::setBusy(bool on) {
    busy = on;
    if (on)
        ++busyOnCalls;
}

void FakeTable::pause() {
    ++pauses;
    log.push_back("pause");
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

} // namespace zorbin::test
