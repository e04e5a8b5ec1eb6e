#pragma once

#include "view/table_layout.h"

#include <QColor>
#include <QPoint>
#include <QRect>

// The window's layout (view/table_layout.h) in Qt's own types. Qt scales the logical pixels
// for high-DPI screens.
namespace zorbin::ui::layout {

using namespace view::layout;

constexpr QRect toQRect(Rect r) {
    return {r.left, r.top, r.width, r.height};
}
constexpr QPoint toQPoint(Point p) {
    return {p.x, p.y};
}
inline QColor qColorOf(Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

} // namespace zorbin::ui::layout
