#pragma once

#include <algorithm>

namespace zorbin::view {

// Where a window's frame starts along one axis of the screen, in pixels: centred on what it
// belongs to (the screen's work area, or the table a box opens over), then moved inside the
// area as far as it fits there. A frame longer than the area starts at the area's start, so that
// its title bar and system menu stay on the screen and it can still be moved. An empty area
// (no screen known) leaves it centred.
constexpr double frameStart(double size, double targetStart, double targetLength, double areaStart,
                            double areaLength) {
    const double centred = targetStart + (targetLength - size) / 2;
    if (areaLength <= 0)
        return centred;
    return std::max(std::min(centred, areaStart + areaLength - size), areaStart);
}

} // namespace zorbin::view
