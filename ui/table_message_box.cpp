#include "ui/table_message_box.h"

#include "engine/texts.h"
#include "ui/accessible_factory.h"
#include "ui/fixed_dialog.h"
#include "ui/frame_centring.h"
#include "ui/table_layout.h"
#include "view/texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>

namespace zorbin::ui {

namespace {

// The box as a dialog, or an alert where it warns, named by its text rather than by the title
// every box shares. Orca reads a window's labels after its name only where they hold three
// words or more, which leaves "切りますか？" unsaid, and passes over a label its name already
// holds: named so, each box's text is said once, whatever its length.
class TableMessageBoxAccessible final : public QAccessibleWidget {
public:
    explicit TableMessageBoxAccessible(TableMessageBox* box)
        : QAccessibleWidget(box, box->warns() ? QAccessible::AlertMessage : QAccessible::Dialog) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const QMessageBox*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

TableMessageBox::TableMessageBox(QWidget& tableWindow, std::string_view text)
    : QMessageBox(&tableWindow), owner(tableWindow), warning(text == zorbin::text::kCannotPlay) {
    installAccessibleInterface<TableMessageBox, TableMessageBoxAccessible>();
    setWindowFlags(kDialogFrame);
    setIcon(QMessageBox::NoIcon);
    setWindowTitle(QString::fromUtf8(view::text::kTitle));
    setTextFormat(Qt::PlainText);
    setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // A box as narrow as "成功！！" would leave a window manager no room for the title.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addItem(new QSpacerItem(layout::px(layout::kMessageMinWidth), 0), grid->rowCount(), 0,
                      1, grid->columnCount());
    // Qt fixes a box's size to its text when it shows it. Fixed from the start, it has a fixed
    // dialog's frame already when the window manager is asked for that frame before the map.
    setFixedSize(sizeHint());
}

void TableMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event); // sizes the box to its text
    centreFrameOn(*this, owner.frameGeometry(), frameMargins(owner));
}

} // namespace zorbin::ui
