#include "ui/frame_centring.h"

#include "ui/x11_window.h"
#include "view/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

namespace zorbin::ui {

namespace {

// The screen area a window placed on `target` must keep its title bar in.
QRect availableAround(const QWidget& window, const QRect& target) {
    const QScreen* screen = QGuiApplication::screenAt(target.center());
    if (!screen)
        screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Places the client area so that the frame round it, `margins` wide, is centred on `target`,
// as far as the screen allows. On X the window exists by now, so the window manager keeps the
// client area where it is put.
void placeFrame(QWidget& window, const QRect& target, const QMarginsF& margins) {
    const QSizeF frame = QSizeF(window.size()).grownBy(margins);
    const QPointF corner = frameTopLeft(frame, target, availableAround(window, target));
    const QPointF client(corner.x() + margins.left(), corner.y() + margins.top());
    window.setGeometry(QRect(client.toPoint(), window.size()));
}

// Places the window again, once, if the frame it gets differs from the one it was placed for.
class Recentring final : public QObject {
public:
    Recentring(QWidget& window, const QRect& area, const QMargins& expected)
        : QObject(&window), target(area), assumed(expected) {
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
                if (margins != assumed)
                    placeFrame(window, target, margins);
                deleteLater();
            }
        }
        return false;
    }

private:
    QRect target;
    QMargins assumed;
};

} // namespace

QPointF frameTopLeft(const QSizeF& frame, const QRect& target, const QRect& available) {
    return {view::frameStart(frame.width(), target.left(), target.width(), available.left(),
                             available.width()),
            view::frameStart(frame.height(), target.top(), target.height(), available.top(),
                             available.height())};
}

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void centreFrameOn(QWidget& window, const QRect& target, const QMargins& guess) {
    const std::optional<QMarginsF> told = x11::frameExtents(window);
    placeFrame(window, target, told.value_or(QMarginsF(guess)));
    if (!told)
        new Recentring(window, target, guess);
}

} // namespace zorbin::ui
