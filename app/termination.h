#pragma once

class QWidget;

namespace zorbin {

// A desktop ends its programs with SIGTERM (at log-out, say), a terminal with SIGINT (Ctrl+C)
// or SIGHUP (when it closes): the window is then closed as if by its close box, so the program
// ends as cleanly, with status 0. SIGINT and SIGHUP are left alone where the program was
// started with them ignored.
//
// catchTerminate() comes first in main(), before anything can be shown: a signal that arrives
// while the program starts is kept until closeOnTerminate() has a window to close. It also
// takes these signals out of the blocked set a launcher may have left them in.
void catchTerminate();
void closeOnTerminate(QWidget& window);

} // namespace zorbin
