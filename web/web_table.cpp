#include "web/web_table.h"

#include <algorithm>

namespace zorbin::web {

namespace {

std::optional<std::size_t> at(Label label) {
    return view::positionOf(label);
}

int labelNumber(std::size_t position) {
    return static_cast<int>(position);
}

// The stop a label of the page is, keeping the row's card for the other stops.
view::keyboard::Focus stopAt(int label, view::keyboard::Focus was) {
    if (label < 0 || label >= static_cast<int>(view::kTableLabels))
        return was;
    const view::LabelEntry& entry = view::kLabelEntries[static_cast<std::size_t>(label)];
    switch (entry.row) {
    case view::ElementRow::player1:
        return {view::keyboard::Stop::Row, entry.index};
    case view::ElementRow::yama:
        return {view::keyboard::Stop::Pile, was.card};
    case view::ElementRow::ba:
        return {view::keyboard::Stop::Discard, was.card};
    default:
        return was;
    }
}

} // namespace

WebTable::WebTable(int pause) : pauseMilliseconds(pause) {}

void WebTable::open() {
    page::build();
    for (std::size_t i = 0; i < view::kTableLabels; ++i) {
        captions[i] = view::kLabelEntries[i].look.caption;
        rename(i);
    }
}

void WebTable::rename(std::size_t position) {
    std::string name =
        view::readerName(view::kLabelEntries[position], captions[position], shownCards[position]);
    if (name == names[position])
        return;
    names[position] = std::move(name);
    page::setName(labelNumber(position), names[position]);
}

void WebTable::setCaption(Label label, std::string_view text) {
    if (const auto position = at(label); position && captions[*position] != text) {
        captions[*position] = text;
        page::setCaption(labelNumber(*position), text);
        rename(*position);
    }
}

void WebTable::setBackColour(Label label, Rgb colour) {
    if (const auto position = at(label))
        page::setBackColour(labelNumber(*position), colour);
}

void WebTable::setTextColour(Label label, Rgb colour) {
    if (const auto position = at(label))
        page::setTextColour(labelNumber(*position), colour);
}

void WebTable::setVisible(Label label, bool visible) {
    const auto position = at(label);
    if (!position)
        return;
    page::setVisible(labelNumber(*position), visible);
    if (label.element == Element::player1)
        rowShown[static_cast<std::size_t>(label.index)] = visible;
}

int WebTable::rowCards() const {
    return static_cast<int>(std::find(rowShown.begin(), rowShown.end(), false) - rowShown.begin());
}

void WebTable::showsCard(Label label, CardId card) {
    speech.shows(label, card);
    if (const auto position = at(label)) {
        shownCards[*position] = card;
        rename(*position);
    }
}

void WebTable::tell(const Happening& happening) {
    speech.happened(happening);
}

void WebTable::say(const std::string& sentence) {
    page::say(sentence);
}

void WebTable::describeDiscard(const std::string& text) {
    if (const auto position = at(Label{Element::ba}))
        page::setDescription(labelNumber(*position), text);
}

int WebTable::answer() {
    for (;;) {
        page::Event event;
        page::nextEvent(-1, event);
        if (event.kind == page::EventKind::Answer)
            return event.value;
        handle(event);
    }
}

void WebTable::message(std::string_view text) {
    speech.beforeDialog();
    page::openMessage(text);
    answer();
}

Answer WebTable::ask(std::string_view text, Answer defaultButton) {
    speech.beforeDialog();
    page::openQuestion(text, defaultButton == Answer::Yes);
    return answer() == static_cast<int>(Answer::Yes) ? Answer::Yes : Answer::No;
}

ColourChoice WebTable::chooseColour() {
    speech.beforeDialog();
    page::openColours();
    const int chosen = answer();
    return chosen >= 0 && chosen <= static_cast<int>(ColourChoice::Closed)
               ? static_cast<ColourChoice>(chosen)
               : ColourChoice::Closed;
}

void WebTable::showAbout() {
    speech.beforeDialog();
    page::openAbout();
    answer();
}

// Elapsed time decides: the page's events are handled meanwhile, and a dialog opened from one
// of them holds the pause until it is closed.
void WebTable::pause() {
    speech.atRest();
    const double deadline = page::now() + pauseMilliseconds;
    for (double left = pauseMilliseconds; left > 0; left = deadline - page::now()) {
        page::Event event;
        if (page::nextEvent(left, event))
            handle(event);
    }
}

void WebTable::run() {
    for (;;) {
        speech.atRest();
        page::Event event;
        page::nextEvent(-1, event);
        handle(event);
    }
}

void WebTable::handle(const page::Event& event) {
    switch (event.kind) {
    case page::EventKind::Start:
        // The deal leaves the table with the keyboard, so that the next Tab lands in the row.
        focused.stop = view::keyboard::Stop::None;
        page::focus(-1);
        if (on.start)
            on.start();
        break;
    case page::EventKind::About:
        if (on.about)
            on.about();
        break;
    case page::EventKind::Card:
        if (on.card)
            on.card(event.value);
        break;
    case page::EventKind::Yama:
        if (on.yama)
            on.yama();
        break;
    case page::EventKind::Key:
        key(static_cast<view::keyboard::Key>(event.value));
        break;
    case page::EventKind::Focus:
        // The page's focus moved without the program (a screen reader's browse mode moved
        // it): the keys go on from where the player is.
        focused = stopAt(event.value, focused);
        break;
    case page::EventKind::Answer: // a dialog's answer that no dialog waits for
    case page::EventKind::None:
        break;
    }
    settleFocus();
}

void WebTable::key(view::keyboard::Key pressed) {
    const view::keyboard::Outcome outcome = view::keyboard::press(pressed, focused, rowCards());
    if (!outcome.handled)
        return;
    page::showFocus();
    focused = outcome.focus;
    settleFocus();
    if (outcome.action == view::keyboard::Action::LayCard && on.card)
        on.card(focused.card);
    else if (outcome.action == view::keyboard::Action::Draw && on.yama)
        on.yama();
}

// After a move the focus stays in the row on the card now in that place; an emptied row
// gives it back to the table.
void WebTable::settleFocus() {
    focused = view::keyboard::settle(focused, rowCards());
    const std::optional<Label> label = view::keyboard::labelOf(focused);
    const std::optional<std::size_t> position = label ? at(*label) : std::nullopt;
    page::focus(position ? labelNumber(*position) : -1);
}

} // namespace zorbin::web
