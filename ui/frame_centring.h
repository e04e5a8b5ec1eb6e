#pragma once

#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSizeF>

class QWidget;

namespace zorbin::ui {

// Centres a top-level window on `target` by its frame, title bar included, as a person sees
// it, and keeps that frame on the screen: inside its available area where it fits there, and
// with its top-left, and so the start of its title bar, inside it where it does not. Call it once
// the window's size is final and before the window is mapped: before show(), or from its show
// event. The frame is the one the window manager said it will draw (x11::askFrameExtents).
// Where it has not said, `guess` stands in for the frame (a dialog's owner is framed alike)
// and the window is placed again once its frame is known.
void centreFrameOn(QWidget& window, const QRect& target, const QMargins& guess = {});

// Where the top-left of a frame of size `frame` goes: centred on `target`, then moved inside
// `available` as far as it fits; an empty `available` leaves it centred.
QPointF frameTopLeft(const QSizeF& frame, const QRect& target, const QRect& available);

// The frame margins of a shown top-level window; none where no window manager frames it.
QMargins frameMargins(const QWidget& window);

} // namespace zorbin::ui
