// Prints the window's description at start, which the site's page carries (see
// window_description.h); run at build time.
#include "web/window_description.h"

#include <cstdio>

int main() {
    // One line, flushed: the runtime hands a line to Node once it ends, and the program's end
    // flushes nothing.
    const bool written = std::puts(zorbin::web::windowDescription().c_str()) >= 0;
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
