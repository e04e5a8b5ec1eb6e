// Where the table's frame goes on its monitor's work area.
#include "win32/frame_placement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zorbin::win32::test {
namespace {

struct Placement {
    const char* name;
    RECT work;
    SIZE frame;
    POINT expected;
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

// The table's frame at 96 dpi is about 640 x 500; at 144 dpi about 960 x 740, more than an
// 800 x 600 screen holds.
const Placement kPlacements[] = {
    {"fitsCentred", {0, 0, 1280, 1024}, {640, 500}, {320, 262}},
    {"fitsExactly", {0, 0, 800, 600}, {800, 600}, {0, 0}},
    {"taskBarAtTheTop", {0, 40, 1280, 1024}, {640, 500}, {320, 282}},
    {"secondMonitorLeftOfThePrimary", {-1024, 0, 0, 768}, {640, 500}, {-832, 134}},
    {"tooWideAndTooTall", {0, 0, 800, 560}, {960, 740}, {0, 0}},
    {"tooTallOnly", {0, 0, 1280, 560}, {960, 740}, {160, 0}},
    {"tooWideOnly", {0, 0, 800, 1024}, {960, 740}, {0, 142}},
    {"tooBigWithTheTaskBarLeftAndTop", {60, 30, 800, 600}, {960, 740}, {60, 30}},
    {"tooBigOnAMonitorAboveThePrimary", {100, -600, 900, 0}, {960, 740}, {100, -600}},
};

class FramePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(FramePlacement, KeepsTheTopLeftInTheWorkArea) {
    const POINT at = placeInWorkArea(GetParam().work, GetParam().frame);
    EXPECT_EQ(at.x, GetParam().expected.x);
    EXPECT_EQ(at.y, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, FramePlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
