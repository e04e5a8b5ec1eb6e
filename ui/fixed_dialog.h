#pragma once

#include <QSize>

class QDialog;

namespace zorbin::ui {

// The frame of the program's own dialogs: a title bar with the system menu and a close box,
// no minimise or maximise button, and a client area of a fixed size.
void setFixedDialogFrame(QDialog& dialog, QSize clientSize);

} // namespace zorbin::ui
