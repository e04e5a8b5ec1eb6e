#pragma once

class QWidget;

namespace zorbin {

// A desktop ends its programs with SIGTERM (at log-out, say): the window is then closed as if
// by its close box, so the program ends as cleanly, with status 0.
void closeOnTerminate(QWidget& window);

} // namespace zorbin
