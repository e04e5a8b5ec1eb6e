#include "table_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace zorbin::ui {

TableLabel::TableLabel(int index, QWidget* parent) : QWidget(parent), slotIndex(index) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableLabel::setCaption(const QString& caption) {
    if (caption == text)
        return;
    text = caption;
    update();
}

void TableLabel::setBackColour(const QColor& colour) {
    if (colour == back)
        return;
    back = colour;
    update();
}

void TableLabel::setTextColour(const QColor& colour) {
    if (colour == fore)
        return;
    fore = colour;
    update();
}

void TableLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back);
    QRect inner = rect();
    if (border) {
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
        inner.adjust(2, 1, -2, -1);
    }
    painter.setPen(fore);
    painter.setFont(font());
    const int align = (alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop |
                      Qt::TextWordWrap;
    painter.drawText(inner, align, text);
}

void TableLabel::mousePressEvent(QMouseEvent* event) {
    pressed = event->button() == Qt::LeftButton;
}

void TableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked(slotIndex);
}

} // namespace zorbin::ui
