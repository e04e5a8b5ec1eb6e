/*
 * Lets the player pick one of four colours by mouse or keyboard. A click on a button, or Enter
 * while it has the focus, stores its index as the choice and accepts the dialog; until then the
 * choice stays Closed. Arrow keys are caught by the event filter the constructor puts on each
 * button, and they move only the focus. Button indices are cast to ColourChoice and back, so the
 * two orders must agree.
 */
#include "ui/color_dialog.h"

#include "ui/fixed_dialog.h"
#include "ui/icons.h"
#include "ui/table_layout.h"
#include "view/colour_keys.h"
#include "view/texts.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <optional>

namespace zorbin::ui {

namespace {

std::optional<view::colour_keys::Arrow> arrowOf(const QKeyEvent& key) {
    using view::colour_keys::Arrow;
    // Qt marks keys of the numeric pad with KeypadModifier, so that one is let through; an arrow
    // with Shift, Ctrl or Alt counts as no arrow here.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
        return Arrow::Left;
    case Qt::Key_Right:
        return Arrow::Right;
    case Qt::Key_Up:
        return Arrow::Up;
    case Qt::Key_Down:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

ColorDialog::ColorDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Color"));
    setWindowTitle(QString::fromUtf8(view::text::kColorTitle));
    setAccessibleDescription(QString::fromUtf8(view::text::kColorDescription));
    setWindowIcon(colourDialogIcon());
    setFixedDialogFrame(
        *this, {layout::px(layout::kColorClientWidth), layout::px(layout::kColorClientHeight)});

    for (int i = 0; i < 4; ++i) {
        const auto& look = layout::kColourButtons[i];
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setAccessibleName(QString::fromUtf8(layout::kColourNames[i])); // it has no caption
        button->setGeometry(layout::toQRect(look.geometry));
        // A push button inside a QDialog is auto-default unless told otherwise, and QDialog would
        // then click one on Enter by itself.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1;"
                           " border: 1px solid %2; }"
                           "QPushButton:focus { border: 2px dotted %2; }")
                .arg(layout::qColorOf(look.back).name(), layout::qColorOf(layout::kFrame).name()));
        connect(button, &QPushButton::clicked, this, [this, i] {
            // Set before accept(), so whatever runs on the dialog's closing already reads the new
            // colour.
            chosen = static_cast<ColourChoice>(i);
            accept();
        });
        button->installEventFilter(this);
        buttons[i] = button;
    }
}

// There is no cancel button: Esc does not close the dialog, only a colour or the close box.
// Enter chooses the colour the keyboard is on, as Space does; the buttons are no defaults, so
// the dialog would otherwise do nothing with it.
void ColorDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (enter && focused && std::find(buttons.begin(), buttons.end(), focused) != buttons.end()) {
        event->accept();
        // A held Enter is swallowed without a click, so a key still down from before the dialog
        // opened picks nothing.
        if (!event->isAutoRepeat())
            focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ColorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* const from = std::find(buttons.begin(), buttons.end(), watched);
    const std::optional<view::colour_keys::Arrow> arrow =
        arrowOf(*static_cast<const QKeyEvent*>(event));
    if (from == buttons.end() || !arrow)
        return QDialog::eventFilter(watched, event);
    // The position in the array is the colour: the third button gives 2, yellow.
    const auto to =
        view::colour_keys::after(static_cast<ColourChoice>(from - buttons.begin()), *arrow);
    buttons[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    // Stops the button from handling the same arrow and moving the focus again.
    return true;
}

} // namespace zorbin::ui
