#pragma once

#include <QRect>

class QWidget;

namespace zorbin::ui {

// Where `part` (in `widget`'s own logical pixels) lies on the screen, in the screen's device
// pixels: what AT-SPI clients take extents in, and where a reader's click goes. Qt's AT-SPI
// bridge hands on an outline as it gets it, and Qt's own outlines are logical, so at a device
// pixel ratio of 1.5 a card would be named a third of the way from where it is drawn. The edges
// are rounded as Qt rounds them when it lays the widget on the window's pixels.
QRect devicePixelsOnScreen(const QWidget& widget, const QRect& part);

} // namespace zorbin::ui
