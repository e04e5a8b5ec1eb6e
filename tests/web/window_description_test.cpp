// The numbers the page and the program share, as the window's description names them for the
// page's script: every enumerator of each enum, by its own name, with its own value.
#include "engine/table.h"
#include "view/keyboard.h"
#include "view/table_layout.h"
#include "web/page.h"
#include "web/window_description.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zorbin::web {
namespace {

// The flat object `"contract":{... "enumName":{"Name":1,...}` of the description, read back.
std::map<std::string, int> named(const std::string& description, const std::string& enumName) {
    // The search for the enum starts at the contract, so an equal key earlier in the description
    // is not taken for it. If either is absent the result is an empty map, which fails against the
    // expected names instead of reading from a wrong place.
    const std::size_t contract = description.find("\"contract\":{");
    const std::size_t open = description.find("\"" + enumName + "\":{", contract);
    if (contract == std::string::npos || open == std::string::npos)
        return {};
    // The first closing brace ends the object because its values are plain numbers; a nested
    // object would cut the reading short.
    const std::size_t close = description.find('}', open);
    std::map<std::string, int> table;
    // At the top of the loop this stands on a name's opening quote. In {"Yes":0,"No":1} the first
    // round reads Yes and 0 up to the comma, and the second reads No and 1 up to the brace. The
    // text must have no spaces between entries.
    std::size_t at = description.find('{', open) + 1;
    while (at < close) {
        const std::size_t nameEnd = description.find('"', at + 1);
        const std::size_t colon = description.find(':', nameEnd);
        // The last entry has no comma of its own: find() gives a later one or npos, both beyond
        // the brace, so the smaller of the two is the brace.
        const std::size_t end = std::min(description.find(',', colon), close);
        table[description.substr(at + 1, nameEnd - at - 1)] =
            std::stoi(description.substr(colon + 1, end - colon - 1));
        // Steps over the comma to the next quote, or past the closing brace, which ends the loop.
        at = end + 1;
    }
    return table;
}

template <typename Enum> std::pair<std::string, int> entry(const char* name, Enum value) {
    return {name, static_cast<int>(value)};
}

struct ContractCase {
    const char* enumName;
    std::map<std::string, int> want;
};

void PrintTo(const ContractCase& c, std::ostream* os) {
    *os << c.enumName;
}

class PageContract : public testing::TestWithParam<ContractCase> {};

// The maps must be equal, so a name too many in the description fails just as a missing or
// misnumbered one does.
TEST_P(PageContract, NamesEveryEnumeratorWithItsValue) {
    const ContractCase& c = GetParam();
    EXPECT_EQ(named(windowDescription(), c.enumName), c.want);
}

using page::EventKind;
using view::keyboard::Key;
using view::layout::TextColour;

// The names are written out by hand, since C++ here offers no way to go over an enum. A new
// enumerator has to be added to this list as well as to the description. The enum's name also
// serves as the test's name.
INSTANTIATE_TEST_SUITE_P(
    EveryEnum, PageContract,
    testing::Values(
        ContractCase{"EventKind",
                     {entry("None", EventKind::None), entry("Start", EventKind::Start),
                      entry("About", EventKind::About), entry("Card", EventKind::Card),
                      entry("Yama", EventKind::Yama), entry("Key", EventKind::Key),
                      entry("Answer", EventKind::Answer), entry("Focus", EventKind::Focus)}},
        ContractCase{"Key",
                     {entry("Tab", Key::Tab), entry("BackTab", Key::BackTab),
                      entry("Left", Key::Left), entry("Right", Key::Right),
                      entry("Home", Key::Home), entry("End", Key::End), entry("Enter", Key::Enter),
                      entry("Space", Key::Space)}},
        ContractCase{"TextColour",
                     {entry("Fixed", TextColour::Fixed),
                      entry("SystemLabel", TextColour::SystemLabel),
                      entry("SystemWindowText", TextColour::SystemWindowText)}},
        ContractCase{"Answer", {entry("Yes", Answer::Yes), entry("No", Answer::No)}},
        ContractCase{"ColourChoice",
                     {entry("Red", ColourChoice::Red), entry("Blue", ColourChoice::Blue),
                      entry("Yellow", ColourChoice::Yellow), entry("Green", ColourChoice::Green),
                      entry("Closed", ColourChoice::Closed)}}),
    [](const testing::TestParamInfo<ContractCase>& info) { return info.param.enumName; });

} // namespace
} // namespace zorbin::web
