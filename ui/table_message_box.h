#pragma once

#include <QMessageBox>
#include <string_view>

namespace zorbin::ui {

// A message box or question over the table window: the title, no icon, the dialogs' title
// bar, and room for a window manager to show the title. It centres itself on the table when
// shown, once it has sized itself to its text and before it is mapped.
//
// To assistive technology it is a dialog named by its text, which a reader says once as it
// opens; only a box that refuses what the player did is an alert, which Orca calls a warning
// (警告). Qt makes every message box an alert.
class TableMessageBox final : public QMessageBox {
    Q_OBJECT
public:
    TableMessageBox(QWidget& tableWindow, std::string_view text);

    // Whether the box is a warning: the refusal of a card that cannot be laid.
    bool warns() const { return warning; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget& owner;
    bool warning;
};

} // namespace zorbin::ui
