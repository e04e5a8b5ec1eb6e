#include "ui/window_states.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace zorbin::ui {

namespace {

class StateGuard final : public QObject {
public:
    explicit StateGuard(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowFlags flags = window->windowFlags();
        Qt::WindowStates refused;
        if (!flags.testFlag(Qt::WindowMaximizeButtonHint))
            refused |= Qt::WindowMaximized;
        if (!flags.testFlag(Qt::WindowMinimizeButtonHint))
            refused |= Qt::WindowMinimized;
        if (window->windowState() & refused) {
            // Not from inside the change itself, which is still being delivered.
            QTimer::singleShot(0, window, [window, refused] {
                window->setWindowState(window->windowState() & ~refused);
            });
        }
        return false;
    }
};

} // namespace

void refuseStatesNotOffered(QWidget& window) {
    new StateGuard(window);
}

} // namespace zorbin::ui
