#include "ui/table_area.h"

#include "ui/accessible_factory.h"
#include "ui/device_pixels.h"
#include "ui/focus_ring.h"
#include "ui/table_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zorbin::ui {

namespace {

// The table as a reader walks it: its child widgets in their stacking order, less the labels
// that are hidden and the focus ring, which only draws where the reader's focus already is.
class TableAreaAccessible final : public QAccessibleWidget {
public:
    explicit TableAreaAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList kids = shown();
        return index >= 0 && index < kids.size()
                   ? QAccessible::queryAccessibleInterface(kids[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* kid = child ? qobject_cast<const QWidget*>(child->object()) : nullptr;
        return kid ? static_cast<int>(shown().indexOf(const_cast<QWidget*>(kid))) : -1;
    }
    QRect rect() const override { return devicePixelsOnScreen(*widget(), widget()->rect()); }

private:
    QWidgetList shown() const {
        QWidgetList kids;
        for (QObject* object : widget()->children()) {
            auto* kid = qobject_cast<QWidget*>(object);
            if (!kid || kid->isWindow())
                continue;
            if ((qobject_cast<TableLabel*>(kid) && kid->isHidden()) ||
                qobject_cast<FocusRing*>(kid))
                continue;
            kids << kid;
        }
        return kids;
    }
};

} // namespace

TableArea::TableArea(QWidget* parent) : QWidget(parent) {
    installAccessibleInterface<TableArea, TableAreaAccessible>();
}

} // namespace zorbin::ui
