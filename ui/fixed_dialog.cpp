#include "ui/fixed_dialog.h"

#include <QDialog>

namespace zorbin::ui {

void setFixedDialogFrame(QDialog& dialog, QSize clientSize) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(clientSize);
}

} // namespace zorbin::ui
