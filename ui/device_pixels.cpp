#include "ui/device_pixels.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zorbin::ui {

namespace {

// Device pixels from a logical coordinate measured from `origin`, the screen's corner, which
// Qt keeps where the device pixels put it.
int scaled(int logical, int origin, qreal ratio) {
    return origin + qRound((logical - origin) * ratio);
}

} // namespace

QRect devicePixelsOnScreen(const QWidget& widget, const QRect& part) {
    const QWidget* top = widget.window();
    const QWindow* handle = top->windowHandle();
    const qreal ratio = handle ? handle->devicePixelRatio() : 1.0;
    if (ratio == 1.0)
        return {widget.mapToGlobal(part.topLeft()), part.size()};
    // The window's corner in device pixels, then the part's edges within the window, rounded
    // from that corner as the window's own pixels are.
    const QPoint origin = widget.screen()->geometry().topLeft();
    const QPoint corner(scaled(handle->x(), origin.x(), ratio),
                        scaled(handle->y(), origin.y(), ratio));
    const QRect inWindow(widget.mapTo(top, part.topLeft()), part.size());
    const auto edge = [ratio](int logical) { return qRound(logical * ratio); };
    return {corner + QPoint(edge(inWindow.left()), edge(inWindow.top())),
            corner + QPoint(edge(inWindow.left() + inWindow.width()) - 1,
                            edge(inWindow.top() + inWindow.height()) - 1)};
}

} // namespace zorbin::ui
