#include "ui/fixed_dialog.h"

#include <QDialog>

namespace zorbin::ui {

void setFixedDialogFrame(QDialog& dialog, QSize clientSize) {
    dialog.setWindowFlags(kDialogFrame | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(clientSize);
}

} // namespace zorbin::ui
