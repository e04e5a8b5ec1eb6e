#pragma once

#include "ui/table_layout.h"

#include <QFont>

namespace zorbin::ui {

// The Japanese gothic face the window was designed with, or the nearest one installed.
QFont gothicFont(int pointSize);
QFont fontFor(layout::FontKind kind);
// Makes the gothic face the application's font, so menus and message boxes use it too.
void installApplicationFont();

} // namespace zorbin::ui
