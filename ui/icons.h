#pragma once

#include <QPixmap>

namespace zorbin::ui {

// The program's 32 x 32 picture: a card fanned over the four colours.
QPixmap programIcon();
// The colour dialog's 32 x 32 picture: the four colours as quarters of a disc.
QPixmap colourDialogIcon();

} // namespace zorbin::ui
