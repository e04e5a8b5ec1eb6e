// Starts a Qt program with the first-frame plugin, waits for its first frame, ends it with
// SIGTERM and prints the time from exec to that frame and the peak resident memory by then.
//   first_frame_clock PROGRAM [ARGS...]
// prints "first-frame-ms <ms> peak-rss-kb <kB> exit-rss-kb <kB> status <how it ended>".
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The plugin lies in plugins/generic beside this program.
std::string pluginPath() {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return "plugins";
    std::string dir(self, static_cast<std::size_t>(n));
    return dir.substr(0, dir.rfind('/')) + "/plugins";
}

void prependEnv(const char* name, const std::string& value, char separator) {
    const char* old = std::getenv(name);
    const std::string joined = old && *old ? value + separator + old : value;
    ::setenv(name, joined.c_str(), 1);
}

std::string howItEnded(int status) {
    if (WIFEXITED(status))
        return "exit-" + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("signal-") + sigabbrev_np(WTERMSIG(status));
    return "unknown";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame_clock PROGRAM [ARGS...]\n");
        return 2;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return 2;
    const int childEnd = ::dup(fds[1]); // without close-on-exec: the program writes to it
    ::close(fds[1]);
    ::setenv("ZORBIN_FIRST_FRAME_FD", std::to_string(childEnd).c_str(), 1);
    prependEnv("QT_PLUGIN_PATH", pluginPath(), ':');
    prependEnv("QT_QPA_GENERIC_PLUGINS", "zorbin-first-frame", ',');

    const long long start = monotonicNs();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        std::_Exit(127);
    }
    ::close(childEnd);

    char line[64] = {};
    pollfd wait{fds[0], POLLIN, 0};
    ssize_t got = 0;
    if (::poll(&wait, 1, 20000) == 1)
        got = ::read(fds[0], line, sizeof line - 1);
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    long long frame = 0;
    long peakKb = 0;
    if (got <= 0 || std::sscanf(line, "%lld %ld", &frame, &peakKb) != 2) {
        std::fprintf(stderr, "%s: no first frame within 20 s (%s)\n", argv[1],
                     howItEnded(status).c_str());
        return 1;
    }
    std::printf("first-frame-ms %.3f peak-rss-kb %ld exit-rss-kb %ld status %s\n",
                static_cast<double>(frame - start) / 1e6, peakKb, usage.ru_maxrss,
                howItEnded(status).c_str());
    return 0;
}
