"""A throwaway X display with openbox on it, a throwaway Wine prefix, the programs started in
them, and their end: every process this module starts is ended by its own id, the prefix's
wineserver is killed, and the folder is removed, whatever happened."""
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_TOOLS = os.path.join(HERE, "..", "..", "..", "tools", "wine")
SCREEN = "1280x1024x24"


class Failure(Exception):
    """A check failed or a wait ran out; the message says what was seen."""


def within(seconds, what, poll, pause=0.1):
    """Calls poll until it gives something true, for at most `seconds`; returns it."""
    deadline = time.monotonic() + seconds
    while True:
        got = poll()
        if got:
            return got
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds:.0f} s for {what}")
        time.sleep(pause)


def steady(seconds, what, read, pause=0.3):
    """Reads until two reads running give the same true value; returns the last read's
    whole answer. read gives (value to compare, answer)."""
    previous = [None]

    def same():
        value, answer = read()
        done = value and value == previous[0]
        previous[0] = value
        return answer if done else None

    return within(seconds, what, same, pause)


class LineReader:
    """Whole lines from a pipe, each within a time limit."""

    def __init__(self, stream):
        self.fd = stream.fileno()
        self.buffer = b""

    def line(self, seconds, what):
        deadline = time.monotonic() + seconds
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise Failure(f"no answer within {seconds:.0f} s to {what}")
            chunk = os.read(self.fd, 65536)
            if not chunk:
                raise Failure(f"the pipe closed before an answer to {what}")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode("utf-8")


class Session:
    """The display, the window manager and the prefix; programs run in them by start()."""

    def __init__(self, say):
        self.say = say
        self.top = tempfile.mkdtemp(prefix="zorbin-wine-play.")
        self.started = []
        self.last_dump = None
        self.env = dict(os.environ)
        for name in ("WINEPREFIX", "WINEARCH", "WINESERVER", "DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def log(self, name):
        return open(os.path.join(self.top, name), "ab")

    def start(self, argv, name, **pipes):
        """Starts a program in its own process group, its output in a log unless piped."""
        log = self.log(name + ".log")
        pipes.setdefault("stdout", log)
        pipes.setdefault("stderr", log)
        proc = subprocess.Popen(argv, env=self.env, stdin=pipes.pop("stdin", subprocess.DEVNULL),
                                start_new_session=True, **pipes)
        log.close()
        self.started.append(proc)
        return proc

    def run(self, argv, what, seconds):
        try:
            done = subprocess.run(argv, env=self.env, capture_output=True, timeout=seconds)
        except subprocess.TimeoutExpired as timeout:
            raise Failure(f"{what} took more than {seconds:.0f} s") from timeout
        if done.returncode != 0:
            raise Failure(f"{what} failed ({done.returncode}): "
                          f"{done.stderr.decode(errors='replace')}")
        return done.stdout.decode()

    def start_display(self):
        """Xvfb picks a free display number itself and writes it on a pipe."""
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp",
                    "-noreset"], "xvfb", pass_fds=(write,))
        os.close(write)
        with os.fdopen(read, "rb") as numbers:
            number = LineReader(numbers).line(60, "Xvfb's display number").strip()
        self.env["DISPLAY"] = ":" + number
        self.say(f"display {self.env['DISPLAY']} {SCREEN}")
        self.start(["openbox"], "openbox")
        self.run(["sh", os.path.join(HERE, "..", "wait_for_wm.sh")], "openbox taking the display", 40)
        self.say("openbox manages the display")

    def make_prefix(self):
        prefix = os.path.join(self.top, "prefix")
        self.run(["sh", os.path.join(WINE_TOOLS, "wine_prefix.sh"), prefix], "the Wine prefix", 300)
        self.env.update(WINEPREFIX=prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.say(f"Wine prefix {prefix}")

    def set_dpi(self, dpi):
        """Wine takes the screen's DPI from the user's LogPixels; read when a program starts."""
        self.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                  "REG_DWORD", "/d", str(dpi), "/f"], f"setting LogPixels to {dpi}", 120)
        self.say(f"LogPixels {dpi}")

    def end_wine(self):
        """Every program of the prefix, and its wineserver."""
        if "WINEPREFIX" in self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True, timeout=30)
            subprocess.run(["wineserver", "-w"], env=self.env, capture_output=True, timeout=30)

    def close(self):
        try:
            self.end_wine()
        except (OSError, subprocess.TimeoutExpired):
            pass
        for proc in reversed(self.started):
            end(proc)
        shutil.rmtree(self.top, ignore_errors=True)


def end(proc, seconds=5):
    """Ends a process this module started, and its group, by their id."""
    if proc.poll() is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            return
        try:
            proc.wait(seconds)
            return
        except subprocess.TimeoutExpired:
            continue
