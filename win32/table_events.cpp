/*
 * Carries a click from a child window's id to its handler in two steps. clicked finds the label
 * and post queues it as kClicked; take later unpacks that message and calls the handler. A handler
 * that was not set is skipped.
 */
#include "win32/table_events.h"

#include "view/elements.h"
#include "win32/control_ids.h"
#include "win32/table_messages.h"

#include <optional>

namespace zorbin::win32 {

void TableEvents::clicked(int id) const {
    const std::optional<ids::LabelOfId> named = ids::labelOfId(id);
    if (!named)
        return;
    // Labels that stand for no element are ignored here, and post drops elements that are neither
    // a row nor the pile.
    if (const std::optional<Element> element = view::entry(named->row).element)
        post({*element, named->index});
}

void TableEvents::post(Label label) const {
    if (isRow(label.element) || label.element == Element::yama)
        PostMessageW(window, messages::kClicked, static_cast<WPARAM>(label.element), label.index);
}

void TableEvents::take(WPARAM w, LPARAM l) const {
    const auto element = static_cast<Element>(w);
    if (isRow(element) && on.card)
        on.card(view::entry(view::rowOf(element)).seat, static_cast<int>(l));
    else if (element == Element::yama && on.yama)
        on.yama();
}

void TableEvents::start() const {
    if (on.start)
        on.start();
}

void TableEvents::about() const {
    if (on.about)
        on.about();
}

void TableEvents::closing() const {
    if (on.closing)
        on.closing();
}

} // namespace zorbin::win32
