#pragma once

#include "engine/card.h"
#include "view/elements.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

class QPainter;

namespace zorbin::ui {

// A label of the table: a filled rectangle with an optional one-pixel border and a wrapped
// caption. It paints itself, so a card costs one small paint and no style sheet, reports a
// click (press and release over it) with its index in its element, and keeps an accessible
// name in step with what it shows, by the rule its element has.
class TableLabel final : public QWidget {
    Q_OBJECT
public:
    TableLabel(const view::LabelEntry& entry, QWidget* parent);

    int index() const { return what.index; }
    view::ElementRow row() const { return what.row; }
    QString caption() const { return text; }
    QColor backColour() const { return back; }
    QColor textColour() const { return fore; }
    bool hasBorder() const { return border; }
    bool alignsRight() const { return alignRight; }

    void setCaption(const QString& caption);
    void setBackColour(const QColor& colour);
    void setTextColour(const QColor& colour);
    // The card a card label or the discard top shows, as the rules tell it; kNoCard for one
    // face down. Its name is said from this, not from the painted caption.
    void setShownCard(CardId card);
    void setBorder(bool on) { border = on; }
    // The human's cards and the pile: a screen reader may press them, as a click would.
    bool pressable() const { return what.element().pressable; }
    // What a click does, for a screen reader's Press action; a label that shows nothing
    // does nothing.
    void press();
    void setAlignRight(bool on) { alignRight = on; }
    // Shown, a label joins the table a reader walks; hidden, it leaves it (TableArea). Qt's
    // AT-SPI bridge tells a reader of a shown or hidden widget only that it is "showing" or
    // not, never "visible", and a reader such as Orca keeps the states it read first and
    // changes only the one an event names: a slot first read while hidden would stay not
    // visible for as long as the reader runs. Out of the tree while hidden, a label never
    // says it is invisible.
    void setVisible(bool visible) override;

signals:
    void clicked(int index);
    // The label is being shown or hidden (setVisible), before Qt moves a focus it held on to
    // another widget.
    void showing(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF paintFramed(QPainter& painter) const;
    void drawCaption(QPainter& painter, const QRectF& area) const;
    void renameForReaders();

    const view::LabelEntry& what;
    QString text;
    QColor back = Qt::white;
    QColor fore = Qt::black;
    bool border = false;
    bool alignRight = false;
    bool pressed = false;
    std::optional<CardId> shownCard; // none until the rules tell one
};

// Makes the table's labels static text for assistive technology; call once a QApplication
// exists. Labels are otherwise plain widgets, which a screen reader takes for filler.
void installTableLabelAccessibility();

} // namespace zorbin::ui
