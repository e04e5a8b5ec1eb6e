#pragma once

#include <QMargins>
#include <functional>
#include <optional>

class QWidget;

// What the program asks of an X11 window manager beyond what Qt asks for it. On any other
// platform each call does nothing.
namespace zorbin::ui::x11 {

// The frame the window manager will put round `window` once it is mapped, asked of it
// beforehand (the EWMH frame-extents request), in the window's logical pixels; none when
// there is no such window manager, or it does not answer within a fifth of a second. Kept
// fractional, since a frame a whole number of device pixels wide need not be one of logical
// pixels. The
// window's size, type and decoration hints should be final, so that the answer fits them.
std::optional<QMarginsF> frameExtentsBeforeMap(QWidget& window);
// Asks for that frame ahead, so that the window manager answers while the window is built;
// frameExtentsBeforeMap() then only collects the answer.
void askFrameExtents(QWidget& window);

// Keeps a top-level window that is not yet shown off the task bar and the pager.
void skipTaskbar(QWidget& window);

// Calls `gone` once the X window of `window` has been destroyed by someone other than Qt
// (another client, say), so that the program can end rather than live on without it.
void whenDestroyedByOthers(QWidget& window, std::function<void()> gone);

} // namespace zorbin::ui::x11
