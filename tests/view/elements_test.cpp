// The element table: every label the rules name is found, and found as itself; what lies
// outside an element is not found; each label is named by its element's rule.
#include "view/elements.h"

#include <gtest/gtest.h>
#include <set>

namespace zorbin::view {
namespace {

// Where the table puts a label the rules name, after checking that it is that label.
std::size_t placeOf(Label label) {
    const std::optional<std::size_t> at = positionOf(label);
    if (!at) {
        ADD_FAILURE() << "not found: element " << static_cast<int>(label.element) << " index "
                      << label.index;
        return kTableLabels;
    }
    const LabelEntry& found = kLabelEntries[*at];
    EXPECT_EQ(found.element().element, label.element);
    EXPECT_EQ(found.index, label.index);
    return *at;
}

TEST(ElementTable, FindsEveryLabelTheRulesNameAsItself) {
    std::set<std::size_t> found;
    for (int e = 0; e < kElementCount; ++e) {
        const auto element = static_cast<Element>(e);
        EXPECT_EQ(entry(rowOf(element)).element, element);
        for (int index = 0; index < entry(rowOf(element)).count; ++index)
            found.insert(placeOf(Label{element, index}));
    }
    // The labels the rules never paint are the seat captions alone.
    EXPECT_EQ(found.size(), kTableLabels - kSeats);
    EXPECT_FALSE(found.contains(kTableLabels));
}

TEST(ElementTable, FindsNothingOutsideAnElement) {
    const Label outside[] = {{Element::player1, -1},   {Element::player4, kRowSlots},
                             {Element::tensu, kSeats}, {Element::callMark, -1},
                             {Element::ba, 1},         {Element::drow, -1}};
    for (const Label label : outside)
        EXPECT_FALSE(positionOf(label)) << static_cast<int>(label.element) << " " << label.index;
}

TEST(ElementTable, GivesEachLabelItsSeatAndItsPlace) {
    const LabelEntry& score = kLabelEntries[*positionOf(Label{Element::tensu, 2})];
    EXPECT_EQ(score.seat, 2);
    EXPECT_EQ(score.look.geometry, layout::tensu(2).geometry);
    const LabelEntry& card = kLabelEntries[*positionOf(Label{Element::player3, 7})];
    EXPECT_EQ(card.seat, 2);
    EXPECT_EQ(card.look.geometry, layout::cardSlot(2, 7).geometry);
    // A card is built after its left neighbour, so it lies over it and takes the clicks there.
    EXPECT_LT(*positionOf(Label{Element::player3, 6}), *positionOf(Label{Element::player3, 7}));
    EXPECT_EQ(kLabelEntries[*positionOf(Label{Element::ba, 0})].seat, 0);
}

TEST(ElementTable, OnlyTheHumansCardsAndThePileArePressed) {
    for (const ElementEntry& element : kElements)
        EXPECT_EQ(element.pressable,
                  element.element == Element::player1 || element.element == Element::yama)
            << element.name;
}

const LabelEntry& at(Element element, int index) {
    return kLabelEntries[*positionOf(Label{element, index})];
}

TEST(ReaderName, NamesACardByTheCardTheRulesTold) {
    // Whatever its caption paints.
    EXPECT_EQ(readerName(at(Element::player1, 3), "7", CardId{7}), "赤 7");
    EXPECT_EQ(readerName(at(Element::player2, 0), "", kNoCard), "裏向きのカード");
    EXPECT_EQ(readerName(at(Element::ba, 0), "W", CardId{43}), "場 黄 ワイルド");
}

TEST(ReaderName, NamesTheOthersByCaptionAndSeat) {
    EXPECT_EQ(readerName(at(Element::tensu, 3), "-12", std::nullopt), "プレーヤー4の得点 -12");
    EXPECT_EQ(readerName(at(Element::callMark, 1), "", std::nullopt), "プレーヤー2 コールなし");
    const LabelEntry& caption = kLabelEntries[*positionOf(ElementRow::seatCaption, 2)];
    EXPECT_EQ(readerName(caption, "プレーヤー３", std::nullopt), "プレーヤー3");
}

} // namespace
} // namespace zorbin::view
