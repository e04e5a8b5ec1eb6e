#pragma once

class QWidget;

namespace zorbin {

// A desktop ends its programs with SIGTERM (at log-out, say): the window is then closed as if
// by its close box, so the program ends as cleanly, with status 0.
//
// catchTerminate() comes first in main(), before anything can be shown: a signal that arrives
// while the program starts is kept until closeOnTerminate() has a window to close. It also
// takes SIGTERM out of the blocked set a launcher may have left it in.
void catchTerminate();
void closeOnTerminate(QWidget& window);

} // namespace zorbin
