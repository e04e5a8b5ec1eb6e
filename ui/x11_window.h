#pragma once

#include <QMargins>
#include <functional>
#include <optional>

class QWidget;

// What the program asks of an X11 window manager beyond what Qt asks for it. On any other
// platform each call does nothing.
namespace zorbin::ui::x11 {

// Asks the window manager for the frame it will put round `window` once mapped (the EWMH
// frame-extents request). Its answer comes back as a change of the window's property, which
// frameExtents() then holds; nothing waits for it here. The window's size, type and decoration
// hints should be final, so that the answer fits them.
void askFrameExtents(QWidget& window);

// The frame the window manager said it will draw round `window`, in the window's logical
// pixels; none before its answer has arrived, or where there is no such window manager. Kept
// fractional, since a frame a whole number of device pixels wide need not be one of logical
// pixels.
std::optional<QMarginsF> frameExtents(const QWidget& window);

// Calls `then` from the event loop once the answer to askFrameExtents() has arrived, or after
// a fifth of a second without one; at once where nothing was asked, the answer is in, or there
// is no X. Never called once `window` is gone.
void whenFrameExtentsKnown(QWidget& window, std::function<void()> then);

// Whether the program's connection to the X server has failed: the server has gone, say.
bool connectionBroken();

// Keeps a top-level window that is not yet shown off the task bar and the pager.
void skipTaskbar(QWidget& window);

// Calls `gone` once the X window of `window` has been destroyed by someone other than Qt
// (another client, say), so that the program can end rather than live on without it.
void whenDestroyedByOthers(QWidget& window, std::function<void()> gone);

} // namespace zorbin::ui::x11
