#pragma once

#include <string>

namespace zorbin::web {

// The window as it stands at start, for the page to draw: its menu bar's texts, every label of
// the table from the element table (place, colours, font, caption, reader's name, whether a
// player presses it), the dialogs' texts and places, and the numbers the page and the program
// share (`contract`: each enum the page sends or reads, every enumerator by its name), as one
// JSON document. The site carries it in its page, so that the table shows before the program
// has loaded; the program hands the page the same document.
std::string windowDescription();

} // namespace zorbin::web
