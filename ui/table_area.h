#pragma once

#include <QWidget>

namespace zorbin::ui {

// The table under the menu, which holds every label. To assistive technology it holds only
// the labels that show: a hidden card slot is left out of its children rather than listed as
// not showing (see TableLabel::setVisible).
class TableArea final : public QWidget {
    Q_OBJECT
public:
    explicit TableArea(QWidget* parent);
};

} // namespace zorbin::ui
