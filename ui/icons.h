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

// The sizes, in pixels, at which render_icon draws the program's icon for the desktop.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes a window's icon is offered at: up to 32 pixels at pixel ratio 2.
inline constexpr int kWindowIconSizes[] = {16, 22, 24, 32, 48, 64};

} // namespace zorbin::ui
