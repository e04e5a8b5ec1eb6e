#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace zorbin::ui {

// Centres a top-level window on `target` by its frame, title bar included, as a person sees
// it. Call it once the window's size is final and before the window is mapped: before show(),
// or from its show event. The window manager is asked for the frame it is about to draw, so
// the window is mapped where it belongs. Where it cannot tell, `guess` stands in for the frame
// (a dialog's owner is framed alike) and the window is placed again once its frame is known.
void centreFrameOn(QWidget& window, const QRect& target, const QMargins& guess = {});

// The frame margins of a shown top-level window; none where no window manager frames it.
QMargins frameMargins(const QWidget& window);

} // namespace zorbin::ui
