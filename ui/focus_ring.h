#pragma once

#include <QPointer>
#include <QWidget>

namespace zorbin::ui {

// The ring round the label that has the keyboard focus. It lies over every label, so that a
// card's right neighbour does not hide it, and takes no clicks. It shows only once the player
// has used a key on the table: a mouse player's table looks as it always has.
class FocusRing final : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* parent);
    // Rings `target`, or nothing.
    void ring(QWidget* target);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointer<QWidget> around;
};

} // namespace zorbin::ui
