#pragma once

#include <QColor>
#include <QImage>

class QPainter;

namespace zorbin::ui {

// The icons are drawings on a 32 x 32 canvas, rendered at every size a desktop asks for, so
// they stay sharp at any pixel ratio.

// The program's icon: four cards fanned over the four colours, the front one white with a "Z".
void drawProgramIcon(QPainter& painter);
// The program's icon for a launcher that cuts icons to its own shape (a web app's "maskable"
// icon): the drawing, smaller, inside the circle every such shape keeps, on `ground` to the
// edges, so that no shape shows a frame around it or cuts into the cards.
void drawMaskableProgramIcon(QPainter& painter, const QColor& ground);
// The radius of that circle, as a part of the icon's width.
inline constexpr double kMaskableSafeRadius = 0.4;
// The colour dialog's: the four colours as quarters of a disc.
void drawColourDialogIcon(QPainter& painter);

// A drawing rendered at `size` pixels square on a transparent ground, premultiplied ARGB.
QImage renderedIcon(void (*draw)(QPainter&), QSize size);

// The sizes a window's icon is offered at: up to 32 pixels at pixel ratio 2.
inline constexpr int kWindowIconSizes[] = {16, 22, 24, 32, 48, 64};

} // namespace zorbin::ui
