#include "ui/focus_ring.h"

#include <QPainter>

namespace zorbin::ui {

namespace {

constexpr int kGap = 1;   // between the label and the ring, in logical pixels
constexpr int kWidth = 2; // the ring itself
constexpr int kReach = kGap + kWidth;

} // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::ring(QWidget* target) {
    around = target;
    if (!target || !target->isVisible()) {
        hide();
        return;
    }
    setGeometry(target->geometry().adjusted(-kReach, -kReach, kReach, kReach));
    raise();
    show();
    update();
}

// A dark ring with a white line inside it, which shows on the pale table and on every colour
// of card alike.
void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), kWidth), Qt::black);
    painter.fillRect(QRect(outer.left(), outer.bottom() - kWidth + 1, outer.width(), kWidth),
                     Qt::black);
    painter.fillRect(QRect(outer.left(), outer.top(), kWidth, outer.height()), Qt::black);
    painter.fillRect(QRect(outer.right() - kWidth + 1, outer.top(), kWidth, outer.height()),
                     Qt::black);
    painter.setPen(Qt::white);
    painter.drawRect(outer.adjusted(kWidth, kWidth, -kWidth - 1, -kWidth - 1));
}

} // namespace zorbin::ui
