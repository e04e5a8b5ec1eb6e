// The keyboard's stops as a screen reader meets them through MSAA, asked as it asks: the client
// object of each stop's window, from oleacc. Each is named as the rules' state says.
//
// Their role and their Press action come from Windows' proxy for the Button class, which Wine's
// oleacc does not have (it logs "unhandled window class"): its generic client object answers
// ROLE_SYSTEM_CLIENT, S_FALSE with no default action, and E_NOTIMPL to accDoDefaultAction. Those
// cannot be asked here.
#include "keyed_game.h"
#include "view/elements.h"
#include "win32/control_ids.h"
#include "win32/utf16.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <optional>
#include <ostream>
#include <string>

namespace zorbin::win32::test {
namespace {

// Seat 0 is on turn once this seed's deal is done, holding seven cards.
constexpr std::uint64_t kSeed = 9;

struct Stop {
    const char* name;
    int id;
};

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.name;
}

const Stop kStops[] = {
    {"firstCard", ids::cardSlot(0, 0)},
    {"lastCard", ids::cardSlot(0, 6)},
    {"pile", ids::kYama},
    {"discardTop", ids::kBa},
};

// What the rules' state says a reader calls the stop: its card for a card of the row and the
// discard top, the pile's fixed name for the pile.
std::wstring nameFromTheRules(const KeyedGame& game, int id) {
    const auto label = ids::labelOfId(id);
    const view::LabelEntry& entry =
        view::kLabelEntries[*view::positionOf(label->row, label->index)];
    std::optional<CardId> card;
    if (label->row == view::ElementRow::player1)
        card = game.state.hands[0][static_cast<std::size_t>(label->index)];
    else if (label->row == view::ElementRow::ba)
        card = game.state.topCard;
    return widen(view::readerName(entry, {}, card));
}

// The name that the client object of `window` gives, or none where it fails or has none.
std::optional<std::wstring> msaaName(HWND window) {
    IAccessible* object = nullptr;
    // IID_IAccessible by __uuidof: the window library defines oleacc.h's GUIDs itself, and the
    // one in oleacc's import library would then be a second definition.
    if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object)) != S_OK)
        return std::nullopt;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::optional<std::wstring> result;
    if (object->get_accName(self, &name) == S_OK && name)
        result.emplace(name, SysStringLen(name));
    SysFreeString(name);
    object->Release();
    return result;
}

class StopsThroughMsaa : public ::testing::TestWithParam<Stop> {};

TEST_P(StopsThroughMsaa, AreNamedAsTheRulesSay) {
    KeyedGame game(kSeed);
    game.start();
    ASSERT_EQ(game.state.turn, 0);
    ASSERT_EQ(game.state.handCount[0], 7);
    const HWND stop = game.control(GetParam().id);
    const std::wstring expected = nameFromTheRules(game, GetParam().id);
    EXPECT_EQ(textOf(stop), expected);
    EXPECT_EQ(msaaName(stop), expected);
}

INSTANTIATE_TEST_SUITE_P(OnADealtTable, StopsThroughMsaa, ::testing::ValuesIn(kStops),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace zorbin::win32::test
