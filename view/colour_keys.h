#pragma once

#include "engine/table.h"

#include <cstdint>

// How the arrows move between the colour dialog's four buttons, the same in every window: as
// the buttons lie on the screen, not in their Tab order (red, blue, yellow, green, which runs
// down the columns). Left and Right go along the rows, in reading order and round; Up and Down
// go up and down a column, and round.
namespace zorbin::view::colour_keys {

enum class Arrow : std::uint8_t { Left, Right, Up, Down };

// The colour the focus goes to from the button of `from` (any but Closed) on `arrow`.
ColourChoice after(ColourChoice from, Arrow arrow);

} // namespace zorbin::view::colour_keys
