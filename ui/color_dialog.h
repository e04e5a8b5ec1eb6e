#pragma once

#include "engine/table.h"

#include <QDialog>
#include <array>

class QPushButton;

namespace zorbin::ui {

// The wild colour dialog: four solid buttons, Command1(0..3) red, blue, yellow, green. A button
// records its colour and closes the dialog; the close box closes it with no choice.
class ColorDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ColorDialog(QWidget* owner);

    ColourChoice choice() const { return chosen; }
    QPushButton* command1(int index) const { return buttons[index]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The arrows on a button, before the button takes them as Tab and Shift+Tab.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QPushButton*, 4> buttons{};
    ColourChoice chosen = ColourChoice::Closed;
};

} // namespace zorbin::ui
