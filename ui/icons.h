#pragma once

#include <QIcon>

class QPainter;

namespace zorbin::ui {

// The icons are drawings on a 32 x 32 canvas, rendered at every size a desktop asks for, so
// they stay sharp at any pixel ratio. Each icon is made once and shared: a new one for every
// dialog would fill Qt's pixmap cache with copies.

// The program's icon: four cards fanned over the four colours, the front one white with a "Z".
void drawProgramIcon(QPainter& painter);
// The colour dialog's: the four colours as quarters of a disc.
void drawColourDialogIcon(QPainter& painter);

const QIcon& programIcon();
const QIcon& colourDialogIcon();

// The sizes, in pixels, at which the icons are rendered for the window and the desktop.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace zorbin::ui
