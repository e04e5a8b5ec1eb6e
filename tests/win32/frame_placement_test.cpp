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

// The table's frame is about 670 x 530 at 96 dpi and 1000 x 790 at 144 dpi, more than an
// 800 x 600 screen holds.
const Placement kPlacements[] = {
    {"fitsCentred", {0, 0, 1280, 1024}, {670, 530}, {305, 247}},
    {"fitsExactly", {0, 0, 800, 600}, {800, 600}, {0, 0}},
    {"taskBarAtTheTop", {0, 40, 1280, 1024}, {670, 530}, {305, 267}},
    {"secondMonitorLeftOfThePrimary", {-1024, 0, 0, 768}, {670, 530}, {-847, 119}},
    {"twoPixelsTooWide", {0, 0, 800, 600}, {802, 500}, {0, 50}},
    {"tooWideAndTooTall", {0, 0, 800, 560}, {1000, 790}, {0, 0}},
    {"tooTallOnly", {0, 0, 1280, 560}, {1000, 790}, {140, 0}},
    {"tooWideOnly", {0, 0, 800, 1024}, {1000, 790}, {0, 117}},
    {"tooBigWithTheTaskBarLeftAndTop", {60, 30, 800, 600}, {1000, 790}, {60, 30}},
    {"tooBigOnAMonitorAboveThePrimary", {100, -600, 900, 0}, {1000, 790}, {100, -600}},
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
