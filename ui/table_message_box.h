#pragma once

#include <QMessageBox>
#include <string_view>

namespace zorbin::ui {

// A message box or question over the table window: the title, no icon, the dialogs' title
// bar, and room for a window manager to show the title. It centres itself on the table when
// shown, once it has sized itself to its text and before it is mapped.
class TableMessageBox final : public QMessageBox {
public:
    TableMessageBox(QWidget& tableWindow, std::string_view text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget& owner;
};

} // namespace zorbin::ui
