#include "view/colour_keys.h"

#include "view/table_layout.h"

#include <algorithm>
#include <array>

namespace zorbin::view::colour_keys {

namespace {

using Order = std::array<int, layout::kColourButtons.size()>;

constexpr layout::Rect at(int button) {
    return layout::kColourButtons[static_cast<std::size_t>(button)].geometry;
}

// The buttons row by row, left to right: the order Left and Right step through.
constexpr Order readingOrder() {
    Order order{0, 1, 2, 3};
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return at(a).top != at(b).top ? at(a).top < at(b).top : at(a).left < at(b).left;
    });
    return order;
}

// The buttons column by column, top to bottom: Up and Down step within a column of it.
constexpr Order columnOrder() {
    Order order{0, 1, 2, 3};
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return at(a).left != at(b).left ? at(a).left < at(b).left : at(a).top < at(b).top;
    });
    return order;
}

constexpr Order kReading = readingOrder();
constexpr Order kColumns = columnOrder();

constexpr int indexIn(const Order& order, int button) {
    return static_cast<int>(std::find(order.begin(), order.end(), button) - order.begin());
}

} // namespace

ColourChoice after(ColourChoice from, Arrow arrow) {
    const int button = static_cast<int>(from);
    const int count = static_cast<int>(kReading.size());
    if (button < 0 || button >= count)
        return from;
    if (arrow == Arrow::Left || arrow == Arrow::Right) {
        const int step = arrow == Arrow::Right ? 1 : -1;
        const int next = (indexIn(kReading, button) + step + count) % count;
        return static_cast<ColourChoice>(kReading[static_cast<std::size_t>(next)]);
    }
    // The column's run within the column order: the buttons sharing this one's left edge.
    const int place = indexIn(kColumns, button);
    int first = place;
    while (first > 0 && at(kColumns[static_cast<std::size_t>(first - 1)]).left == at(button).left)
        --first;
    int end = place + 1;
    while (end < count && at(kColumns[static_cast<std::size_t>(end)]).left == at(button).left)
        ++end;
    const int height = end - first;
    const int step = arrow == Arrow::Down ? 1 : -1;
    const int next = first + (place - first + step + height) % height;
    return static_cast<ColourChoice>(kColumns[static_cast<std::size_t>(next)]);
}

} // namespace zorbin::view::colour_keys
