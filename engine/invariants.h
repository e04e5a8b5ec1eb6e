#pragma once

#include "engine/module1.h"

#include <string>

namespace zorbin {

// Checks what must hold between two actions of a game in progress: all 60 cards accounted
// for, packed hands, ids distinct across hands and stock, and the turn state in range.
// Returns an empty text when all hold, else a description of the first breach.
std::string invariantViolation(const Module1& state);

} // namespace zorbin
