#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace zorbin::ui {

// Centres a top-level window on `target` by its frame, title bar included, as a person sees
// it. Until the window manager has framed the window its frame is unknown: the window is
// placed with `guess` as its frame margins (a dialog's owner is framed alike) and placed again
// as soon as its own margins are known.
void centreFrameOn(QWidget& window, const QRect& target, const QMargins& guess = {});

// The frame margins of a shown top-level window; none where no window manager frames it.
QMargins frameMargins(const QWidget& window);

} // namespace zorbin::ui
