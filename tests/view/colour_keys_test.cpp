// The colour dialog's arrows: red and yellow side by side above, blue and green below them.
#include "view/colour_keys.h"

#include <gtest/gtest.h>

namespace zorbin::view::colour_keys {
namespace {

using enum ColourChoice;

struct ArrowCase {
    ColourChoice from;
    Arrow arrow;
    ColourChoice to;
};

class ColourArrows : public testing::TestWithParam<ArrowCase> {};

TEST_P(ColourArrows, FollowTheScreen) {
    EXPECT_EQ(after(GetParam().from, GetParam().arrow), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, ColourArrows,
    testing::Values(
        // Along the rows, in reading order and round: red, yellow, blue, green.
        ArrowCase{Red, Arrow::Right, Yellow}, ArrowCase{Yellow, Arrow::Right, Blue},
        ArrowCase{Blue, Arrow::Right, Green}, ArrowCase{Green, Arrow::Right, Red},
        ArrowCase{Red, Arrow::Left, Green}, ArrowCase{Yellow, Arrow::Left, Red},
        ArrowCase{Blue, Arrow::Left, Yellow}, ArrowCase{Green, Arrow::Left, Blue},
        // Up and down a column, and round.
        ArrowCase{Red, Arrow::Down, Blue}, ArrowCase{Blue, Arrow::Down, Red},
        ArrowCase{Yellow, Arrow::Down, Green}, ArrowCase{Green, Arrow::Down, Yellow},
        ArrowCase{Red, Arrow::Up, Blue}, ArrowCase{Green, Arrow::Up, Yellow},
        // The close box is no button: the arrows leave it where it is.
        ArrowCase{Closed, Arrow::Right, Closed}));

} // namespace
} // namespace zorbin::view::colour_keys
