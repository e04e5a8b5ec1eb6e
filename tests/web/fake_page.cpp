/*
 * Plays the page by keeping one process-wide record of a log, a queue of events and a clock. The
 * page calls append to the log and draw nothing, while nextEvent() takes from the queue or moves
 * the clock. Because that record outlives a single test, a test calls reset() first, feeds events,
 * runs the table and then takes the log.
 */
#include "tests/web/fake_page.h"

#include <cstdio>
#include <deque>
#include <utility>

namespace zorbin::web {

namespace {

struct State {
    std::vector<fake_page::Call> log;
    std::deque<page::Event> events;
    double clock = 0;
};

// Built on first use, so no start-up order matters, and the reference stays good across reset(),
// which assigns over the same object.
State& state() {
    static State page;
    return page;
}

// Copies the text, since a string_view's characters need not outlive the call while the log does.
void record(std::string what, int label = -1, std::string_view text = {}) {
    state().log.emplace_back(std::move(what), label, std::string(text));
}

std::string hex(Rgb colour) {
    // Room for seven characters and the ending null: {255, 0, 0} gives #ff0000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

} // namespace

namespace fake_page {

void PrintTo(const Call& call, std::ostream* os) {
    *os << call.what;
    if (call.label >= 0)
        *os << " " << call.label;
    if (!call.text.empty())
        *os << " \"" << call.text << "\"";
}

void reset() {
    state() = {};
}

void feed(const std::vector<page::Event>& events) {
    state().events.insert(state().events.end(), events.begin(), events.end());
}

bool drained() {
    return state().events.empty();
}

void record(Call call) {
    state().log.push_back(std::move(call));
}

std::vector<Call> take() {
    return std::exchange(state().log, {});
}

double clock() {
    return state().clock;
}

} // namespace fake_page

namespace page {

void build() {
    record("build");
}
void setCaption(int label, std::string_view text) {
    record("caption", label, text);
}
void setBackColour(int label, Rgb colour) {
    record("back", label, hex(colour));
}
void setTextColour(int label, Rgb colour) {
    record("text", label, hex(colour));
}
void setVisible(int label, bool visible) {
    record(visible ? "shown" : "hidden", label);
}
void setName(int label, std::string_view name) {
    record("name", label, name);
}
void setDescription(int label, std::string_view description) {
    record("description", label, description);
}
void focus(int label) {
    record("focus", label);
}
void showFocus() {
    record("showFocus");
}
void say(std::string_view sentence) {
    record("say", -1, sentence);
}
void setBusy(bool busy) {
    record(busy ? "busy" : "idle");
}
void openMessage(std::string_view text) {
    record("message", -1, text);
}
void openQuestion(std::string_view text, bool yesIsDefault) {
    record(yesIsDefault ? "question, Yes first" : "question, No first", -1, text);
}
void openColours() {
    record("colours");
}
void openAbout() {
    record("about box");
}

bool nextEvent(double milliseconds, Event& event) {
    State& page = state();
    if (!page.events.empty()) {
        event = page.events.front();
        page.events.pop_front();
        return true;
    }
    // Must come before the clock moves: a negative wait is one without end, and adding it would
    // turn the clock back. Fed events are handed out first and take no time.
    if (milliseconds < 0)
        throw fake_page::NoMoreEvents{};
    page.clock += milliseconds;
    return false;
}

int pauseMilliseconds() {
    return 1000;
}

double now() {
    return state().clock;
}

} // namespace page

} // namespace zorbin::web
