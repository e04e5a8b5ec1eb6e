#pragma once

#include "ui/icon_drawing.h"

#include <QIcon>

namespace zorbin::ui {

// Each icon is made once and shared: a new one for every dialog would fill Qt's pixmap cache
// with copies.

const QIcon& programIcon();
const QIcon& colourDialogIcon();

// The sizes, in pixels, at which render_icon draws the program's icon for the desktop.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace zorbin::ui
