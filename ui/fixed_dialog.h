#pragma once

#include <QSize>
#include <Qt>

class QDialog;

namespace zorbin::ui {

// The title bar of the program's dialogs and message boxes: the system menu and a close box,
// no minimise or maximise button.
inline constexpr Qt::WindowFlags kDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowCloseButtonHint;

// That frame round a client area of a fixed size.
void setFixedDialogFrame(QDialog& dialog, QSize clientSize);

} // namespace zorbin::ui
