#include "web/web_table.h"

namespace zorbin::web {

namespace {

std::optional<std::size_t> at(Label label) {
    return view::positionOf(label);
}

int labelNumber(std::size_t position) {
    return static_cast<int>(position);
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
        tableFocus.rowSlotShown(label.index, visible);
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
        moveFocusTo(tableFocus.dealt());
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
        key(static_cast<view::keyboard::Key>(event.value), event.repeat);
        break;
    case page::EventKind::Focus:
        // The page's focus moved without the program (a screen reader's browse mode moved
        // it): the keys go on from where the player is.
        if (event.value >= 0 && event.value < labelNumber(view::kTableLabels)) {
            const view::LabelEntry& entry =
                view::kLabelEntries[static_cast<std::size_t>(event.value)];
            tableFocus.focused(entry.row, entry.index);
        }
        break;
    case page::EventKind::Answer: // a dialog's answer that no dialog waits for
    case page::EventKind::None:
        break;
    }
    // Whatever the event did, the focus settles on the row as the rules left it.
    moveFocusTo(tableFocus.moved());
}

void WebTable::key(view::keyboard::Key pressed, bool repeat) {
    const view::FocusController::Answer answer = tableFocus.press(pressed, repeat);
    if (!answer.handled)
        return;
    page::showFocus();
    moveFocusTo(answer);
    if (answer.action == view::keyboard::Action::LayCard && on.card)
        on.card(answer.focus.card);
    else if (answer.action == view::keyboard::Action::Draw && on.yama)
        on.yama();
}

void WebTable::moveFocusTo(const view::FocusController::Answer& answer) {
    const std::optional<std::size_t> position = answer.label ? at(*answer.label) : std::nullopt;
    page::focus(position ? labelNumber(*position) : -1);
}

} // namespace zorbin::web
