#include "table_label.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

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
        inner.adjust(2, 1, -1, -1);
    }
    painter.setPen(fore);
    drawCaption(painter, inner);
}

// Captions wrap within the label, a word too long for it at any letter. Lines stand one em
// apart, as tight as the designed face sets them, so that a card shows three lines.
void TableLabel::drawCaption(QPainter& painter, const QRect& area) const {
    QTextOption option((alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font(), this);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font());
    const qreal step = std::min(metrics.lineSpacing(), metrics.ascent() + metrics.descent() - 1);
    layout.beginLayout();
    qreal y = area.top();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y - area.top()));
        y += step;
    }
    layout.endLayout();
    painter.save();
    painter.setClipRect(area);
    layout.draw(&painter, area.topLeft());
    painter.restore();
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
