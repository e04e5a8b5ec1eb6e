#include "ui/frame_centring.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zorbin::ui {

namespace {

void placeFrame(QWidget& window, const QRect& target, const QMargins& margins) {
    const QSize frame = window.size().grownBy(margins);
    const QPoint corner(target.left() + (target.width() - frame.width()) / 2,
                        target.top() + (target.height() - frame.height()) / 2);
    // Before a window is shown, move() names its frame's corner and the window manager keeps
    // to it. Once shown but not yet framed, Qt would take the same point for the client
    // area's corner, so the client area is placed instead.
    if (window.isVisible())
        window.setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), window.size()));
    else
        window.move(corner);
}

// Places the window again, once, when its frame margins first become known.
class Recentring final : public QObject {
public:
    Recentring(QWidget& window, const QRect& target) : QObject(&window), target(target) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
            auto& window = static_cast<QWidget&>(*watched);
            const QMargins margins = frameMargins(window);
            if (!margins.isNull()) {
                window.removeEventFilter(this);
                placeFrame(window, target, margins);
                deleteLater();
            }
        }
        return false;
    }

private:
    QRect target;
};

} // namespace

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void centreFrameOn(QWidget& window, const QRect& target, const QMargins& guess) {
    const QMargins known = frameMargins(window);
    placeFrame(window, target, known.isNull() ? guess : known);
    if (known.isNull())
        new Recentring(window, target);
}

} // namespace zorbin::ui
