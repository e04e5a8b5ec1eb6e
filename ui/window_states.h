#pragma once

class QWidget;

namespace zorbin::ui {

// Undoes a maximise or minimise that the window's flags do not offer. A frame Qt draws itself
// (on Wayland) shows all three buttons whatever the flags, and some window managers (openbox)
// keep their buttons whatever the hints, so the table could be maximised, or a dialog the
// game waits on minimised out of sight.
void refuseStatesNotOffered(QWidget& window);

} // namespace zorbin::ui
