#include "ui/table_label.h"

#include "ui/accessible_factory.h"
#include "ui/device_pixels.h"
#include "ui/table_layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace zorbin::ui {

TableLabel::TableLabel(const view::LabelEntry& entry, QWidget* parent)
    : QWidget(parent), what(entry) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    renameForReaders();
}

void TableLabel::setCaption(const QString& caption) {
    if (caption == text)
        return;
    text = caption;
    renameForReaders();
    update();
}

void TableLabel::setBackColour(const QColor& colour) {
    if (colour == back)
        return;
    back = colour;
    renameForReaders();
    update();
}

void TableLabel::setShownCard(CardId card) {
    if (shownCard == card)
        return;
    shownCard = card;
    renameForReaders();
}

void TableLabel::renameForReaders() {
    const QString name =
        QString::fromStdString(view::readerName(what, text.toStdString(), shownCard));
    if (name != accessibleName())
        setAccessibleName(name);
}

void TableLabel::setVisible(bool visible) {
    const bool wasShown = !isHidden();
    emit showing(visible);
    QWidget::setVisible(visible);
    if (wasShown == !isHidden() || !QAccessible::isActive())
        return;
    // The table's children changed: the bridge says so to a reader as one added or removed.
    QAccessibleEvent event(this,
                           visible ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
}

void TableLabel::press() {
    if (pressable() && isVisible())
        emit clicked(what.index);
}

namespace {

// A label as assistive technology sees it: static text, or a button with a Press action for
// the labels a player clicks. Its outline is the part that shows: a card lies under its right
// neighbour, and a reader that names what is under the pointer takes the first outline that
// holds it, where a click goes to the card on top.
class TableLabelAccessible final : public QAccessibleWidget {
public:
    explicit TableLabelAccessible(TableLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return label()->pressable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QStringList actionNames() const override {
        return label()->pressable() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            label()->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Only a label that shows is in the table's tree; read, it always says so, so that no
    // reader keeps it as not visible (see TableLabel::setVisible).
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = false;
        return state;
    }

    QRect rect() const override {
        const TableLabel* self = label();
        const QWidget* parent = self->parentWidget();
        QRect shown = self->geometry();
        if (parent) {
            // Siblings made later lie over it.
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(const_cast<TableLabel*>(self)) + 1;
                 i > 0 && i < siblings.size(); ++i) {
                const auto* over = qobject_cast<const QWidget*>(siblings[i]);
                if (!over || !over->isVisible())
                    continue;
                const QRect covered = over->geometry();
                const bool coversRightPart =
                    covered.top() <= shown.top() && covered.bottom() >= shown.bottom() &&
                    covered.left() > shown.left() && covered.left() <= shown.right();
                if (coversRightPart)
                    shown.setRight(covered.left() - 1);
            }
        }
        return devicePixelsOnScreen(*self, shown.translated(-self->pos()));
    }

private:
    TableLabel* label() const { return static_cast<TableLabel*>(widget()); }
};

} // namespace

void installTableLabelAccessibility() {
    installAccessibleInterface<TableLabel, TableLabelAccessible>();
}

void TableLabel::setTextColour(const QColor& colour) {
    if (colour == fore)
        return;
    fore = colour;
    update();
}

void TableLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!border)
        painter.fillRect(rect(), back);
    const QRectF area = border ? paintFramed(painter) : QRectF(rect());
    painter.setPen(fore);
    drawCaption(painter, area);
}

// The frame is laid on whole device pixels, as many on each side (one at ratio 1, two at 1.5
// and 2), and out to the very edge of the pixels the widget covers, so that nothing of the
// card's colour shows outside it at any pixel ratio. Returns the caption's area, in logical
// pixels: inside the frame, with a pixel to spare on the left.
QRectF TableLabel::paintFramed(QPainter& painter) const {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF mapped = toDevice.mapRect(QRectF(rect()));
    // Qt gives a widget the device pixels from the rounded left edge to the rounded right.
    const QRect covered(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                        QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
    const int width = std::max(1, qRound(toDevice.m11()));
    const QRect inside = covered.adjusted(width, width, -width, -width);
    painter.save();
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.fillRect(covered, layout::qColorOf(layout::kFrame));
    painter.fillRect(inside, back);
    painter.restore();
    return toDevice.inverted().mapRect(QRectF(inside)).adjusted(1, 0, 0, 0);
}

// Captions wrap within the label, a word too long for it at any letter. Lines stand one em
// apart, as tight as the designed face sets them, so that a card shows three lines. Where they
// would still overflow (the pile's "Zorbin (山)" in some faces), they move closer, measured from
// the top of the first line's letters to the foot of the last's, so that every line shows whole.
void TableLabel::drawCaption(QPainter& painter, const QRectF& area) const {
    QTextOption option((alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font(), painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(area.width());
    layout.endLayout();

    const QFontMetricsF metrics(font(), painter.device());
    qreal step = std::min(metrics.lineSpacing(), metrics.ascent() + metrics.descent() - 1);
    qreal top = 0;
    const int lines = layout.lineCount();
    if (lines > 1) {
        const auto ink = [&](int i) {
            const QTextLine line = layout.lineAt(i);
            return metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()));
        };
        const qreal above = -ink(0).top();
        const qreal below = ink(lines - 1).bottom();
        // A pixel clear of the border above and below.
        const qreal room = area.height() - 2;
        if (metrics.ascent() + (lines - 1) * step + below > room) {
            step = std::max(qreal(1), (room - above - below) / (lines - 1));
            top = above - metrics.ascent() + 1;
        }
    }
    for (int i = 0; i < lines; ++i)
        layout.lineAt(i).setPosition(QPointF(0, top + i * step));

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
        emit clicked(what.index);
}

} // namespace zorbin::ui
