#include "ui/frame_centring.h"

#include "ui/x11_window.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zorbin::ui {

namespace {

// Places the client area so that the frame round it, `margins` wide, is centred on `target`.
// On X the window exists by now, so the window manager keeps the client area where it is put.
void placeFrame(QWidget& window, const QRect& target, const QMarginsF& margins) {
    const QSizeF frame = QSizeF(window.size()).grownBy(margins);
    const QPointF client(target.left() + (target.width() - frame.width()) / 2 + margins.left(),
                         target.top() + (target.height() - frame.height()) / 2 + margins.top());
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

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void centreFrameOn(QWidget& window, const QRect& target, const QMargins& guess) {
    const std::optional<QMarginsF> told = x11::frameExtentsBeforeMap(window);
    placeFrame(window, target, told.value_or(QMarginsF(guess)));
    if (!told)
        new Recentring(window, target, guess);
}

} // namespace zorbin::ui
