// Reads the windows of the Wine session from outside, for a harness that drives the game by real
// X input: one command a line on stdin, one line of JSON on stdout for each.
//   dump        every visible top-level window with its child windows
//   foreground  the foreground window, or null
// Per-monitor DPI aware, so every rectangle is in physical pixels, as X sees them.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string utf8(const std::wstring& wide) {
    if (wide.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// GetWindowTextLengthW would send a message to the window's thread, which may be busy; the
// text of another process's window is read from the server without one.
std::string windowText(HWND hwnd) {
    wchar_t text[4096];
    const int n = GetWindowTextW(hwnd, text, 4096);
    return utf8(std::wstring(text, static_cast<size_t>(n)));
}

std::string className(HWND hwnd) {
    wchar_t name[256];
    const int n = GetClassNameW(hwnd, name, 256);
    return utf8(std::wstring(name, static_cast<size_t>(n)));
}

std::string rect(const RECT& r) {
    return "{\"left\":" + std::to_string(r.left) + ",\"top\":" + std::to_string(r.top) +
           ",\"width\":" + std::to_string(r.right - r.left) +
           ",\"height\":" + std::to_string(r.bottom - r.top) + "}";
}

std::string flag(bool value) {
    return value ? "true" : "false";
}

std::string handle(HWND hwnd) {
    return std::to_string(reinterpret_cast<ULONG_PTR>(hwnd));
}

RECT windowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

RECT clientRectOnScreen(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&r, origin.x, origin.y);
    return r;
}

std::string child(HWND hwnd) {
    return "{\"hwnd\":" + handle(hwnd) + ",\"id\":" + std::to_string(GetDlgCtrlID(hwnd)) +
           ",\"class\":" + quoted(className(hwnd)) + ",\"text\":" + quoted(windowText(hwnd)) +
           ",\"visible\":" + flag(IsWindowVisible(hwnd)) +
           ",\"enabled\":" + flag(IsWindowEnabled(hwnd)) + ",\"rect\":" + rect(windowRect(hwnd)) +
           "}";
}

std::vector<HWND> children(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string topLevel(HWND hwnd, bool withChildren) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    std::string out =
        "{\"hwnd\":" + handle(hwnd) + ",\"owner\":" + handle(GetWindow(hwnd, GW_OWNER)) +
        ",\"class\":" + quoted(className(hwnd)) + ",\"title\":" + quoted(windowText(hwnd)) +
        ",\"pid\":" + std::to_string(pid) + ",\"dpi\":" + std::to_string(GetDpiForWindow(hwnd)) +
        ",\"enabled\":" + flag(IsWindowEnabled(hwnd)) + ",\"window\":" + rect(windowRect(hwnd)) +
        ",\"client\":" + rect(clientRectOnScreen(hwnd));
    if (withChildren) {
        out += ",\"children\":[";
        const char* separator = "";
        for (HWND c : children(hwnd)) {
            out += separator + child(c);
            separator = ",";
        }
        out += "]";
    }
    return out + "}";
}

std::string dump() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM list) {
            if (IsWindowVisible(hwnd))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::string out = "{\"windows\":[";
    const char* separator = "";
    for (HWND w : windows) {
        out += separator + topLevel(w, true);
        separator = ",";
    }
    return out + "]}";
}

std::string foreground() {
    HWND hwnd = GetForegroundWindow();
    return "{\"foreground\":" + (hwnd ? topLevel(hwnd, false) : std::string("null")) + "}";
}

std::string answer(const std::string& command) {
    if (command == "dump")
        return dump();
    if (command == "foreground")
        return foreground();
    return "{\"error\":" + quoted("unknown command: " + command) + "}";
}

} // namespace

int wmain() {
    // Wine 8 refuses the second version and starts a process per-monitor aware of the first;
    // either reads physical pixels.
    if (!SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    if (GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()) !=
        DPI_AWARENESS_PER_MONITOR_AWARE) {
        std::fprintf(stderr, "window_spy: not per-monitor DPI aware (error %lu)\n", GetLastError());
        return 1;
    }
    // Bytes as they are: UTF-8 out, no carriage returns added.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string command(line);
        while (!command.empty() && (command.back() == '\n' || command.back() == '\r'))
            command.pop_back();
        const std::string reply = answer(command) + "\n";
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
