#pragma once

#include "tests/support/fake_table.h"

#include <vector>

namespace zorbin::test {

// A shuffle that deals seat 0 the red 3, red 5, blue 7, yellow 9, green 2, yellow R and blue
// S, the computers number cards only (red, blue and yellow low numbers), and turns up the red
// 8: seat 1 then lays the red 0, seat 2 the blue 0, seat 3 the yellow 0, and seat 0 holds
// both cards that fit and cards that do not.
inline std::vector<int> knownDeck() {
    return shuffleDealing({{3, 5, 22, 39, 47, 40, 26},
                           {0, 1, 2, 4, 6, 7, 9},
                           {15, 16, 17, 18, 19, 20, 21},
                           {30, 31, 32, 33, 34, 35, 36}},
                          8);
}

} // namespace zorbin::test
