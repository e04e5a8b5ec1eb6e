"""What every Orca check here sets up: a desktop session of its own for one run.

A fresh home with the player's locale, Xvfb with openbox, Orca on its default settings with
its debug log read as it is written, and the lines of that log a transcript keeps. The checks
run as a throwaway user of their own (throwaway_user.py), so none of this is shared with
another run.
"""
import datetime
import os
import pty
import re
import select
import signal
import subprocess
import sys
import threading
import time
import tty

# Whose messages these are.
CHECK = os.path.splitext(os.path.basename(sys.argv[0]))[0]

ORCA_START = 30.0
WINDOW_MANAGER = 90.0
OTHER_ORCA = 60.0
ORCA_END = 15.0
# Orca has finished with a step when its debug log has been quiet this long.
QUIET = 0.8
SPEAKING = 8.0


def stamp():
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def other_orcas():
    """Orca itself refuses to start beside these (it looks them up the same way)."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True, check=False).stdout
    return [int(p) for p in found.split()]


# --- outside the session bus: the home, the display, the window manager -------------------


def fresh_home(top, lang):
    """The environment of a session in `top`: home, configuration, data, cache and runtime
    folders of its own, nothing of the caller's desktop, and the player's locale."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("DBUS_", "AT_SPI_", "XDG_", "WAYLAND_", "QT_", "GTK_", "LC_"))
           and k not in ("DISPLAY", "XAUTHORITY", "LANG", "LANGUAGE", "GSETTINGS_BACKEND")}
    dirs = {"HOME": "home", "XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data",
            "XDG_CACHE_HOME": "cache", "XDG_RUNTIME_DIR": "run"}
    for name, sub in dirs.items():
        env[name] = os.path.join(top, sub)
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    env["XDG_SESSION_TYPE"] = "x11"
    env.update(locale_for(top, lang))
    return env

def locale_for(top, lang):
    """The player's locale, made in the throwaway folder when the system lacks it, so that Orca
    speaks its own words (role names, 'Screen reader on') as such a player hears them."""
    if lang in ("C", "C.UTF-8"):
        return {"LANG": lang}
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True,
                          check=False).stdout.split()
    wanted = lang.lower().replace("utf-8", "utf8")
    if any(name.lower() == wanted for name in have):
        return {"LANG": lang}
    name, _, charset = lang.partition(".")
    made = os.path.join(top, "locale")
    os.makedirs(made)
    result = subprocess.run(["localedef", "-i", name, "-f", charset or "UTF-8",
                             os.path.join(made, lang)],
                            capture_output=True, text=True, check=False, timeout=60)
    if not os.path.isdir(os.path.join(made, lang)):
        raise SystemExit(f"{CHECK}: no locale {lang}: {result.stderr.strip()}")
    return {"LANG": lang, "LOCPATH": made}


def start_display(env, top):
    read, write = os.pipe()
    log = open(os.path.join(top, "xvfb.log"), "w", encoding="utf-8")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], env=env, pass_fds=(write,), stdout=log,
                            stderr=subprocess.STDOUT)
    os.close(write)
    number = b""
    end = time.monotonic() + 30
    while not number.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0 or not select.select([read], [], [], left)[0]:
            xvfb.kill()
            raise SystemExit(f"{CHECK}: Xvfb gave no display within 30 s")
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit(f"{CHECK}: Xvfb ended before it gave a display")
        number += chunk
    os.close(read)
    env["DISPLAY"] = ":" + number.decode().strip()
    return xvfb


def window_manager_took(env):
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                           capture_output=True, text=True, check=False).stdout
    return "window id" in found


def start_window_manager(env, top):
    """Openbox on the display, started again should it end before it has taken the display
    (seen once in thirty runs on a loaded machine); what it said is kept for a failure."""
    path = os.path.join(top, "openbox.log")
    end_by = time.monotonic() + WINDOW_MANAGER
    starts = 0
    while True:
        with open(path, "a", encoding="utf-8") as log:
            wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log,
                                  stderr=subprocess.STDOUT)
        starts += 1
        while wm.poll() is None and time.monotonic() < end_by:
            if window_manager_took(env):
                return wm
            time.sleep(0.1)
        status = wm.poll()
        if status is None or starts == 3 or time.monotonic() >= end_by:
            wm.kill()
            with open(path, encoding="utf-8") as said:
                told = said.read().strip()
            raise SystemExit(f"{CHECK}: openbox did not take the display in "
                             f"{WINDOW_MANAGER:.0f} s ({starts} starts, last status {status}); "
                             f"it said: {told or 'nothing'}")
        print(f"{stamp()} openbox ended with status {status} before it took the display; "
              "starting it again", flush=True)


def end(proc, seconds=10):
    if proc is not None and proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(seconds)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def end_speech_dispatcher(env):
    """Orca spawned it, detached; its pid file is in the throwaway runtime folder."""
    pid_file = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                            "speech-dispatcher.pid")
    try:
        with open(pid_file, encoding="utf-8") as f:
            pid = int(f.read().split()[0])
        with open(f"/proc/{pid}/environ", "rb") as f:
            ours = env["XDG_RUNTIME_DIR"].encode() in f.read()
    except (OSError, ValueError, IndexError):
        return
    if ours:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


STAMPED = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")


def transcript_lines(log_path):
    """SPEECH OUTPUT lines and the run's own notes, in the order they were written. Orca's
    voice settings at the end of each line are left off, a voice other than the default kept."""
    lines = []
    speech = None               # a SPEECH OUTPUT line whose text may go on below it

    def done():
        if speech is not None:
            cut = speech.rfind("{")
            lines.append(speech[:cut] if cut > speech.find("SPEECH OUTPUT") else speech)

    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            for line in log:
                line = line.rstrip("\n").rstrip("\r")
                # Orca indents the lines of a text that has line breaks, under its stamp.
                if speech is not None and not STAMPED.match(line):
                    speech += "\\n" + line.strip()
                    continue
                done()
                speech = line if " - SPEECH OUTPUT: " in line else None
                if " - RUN: " in line:
                    lines.append(line)
            done()
    except FileNotFoundError:
        pass
    return lines


class OrcaLog:
    """Orca's debug log, read as it is written. Orca writes it through a buffered file, which
    would reach a plain file only at its exit; a terminal makes Python flush every line."""

    def __init__(self, path):
        self.path = path
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)      # no CR before each LF, no echo
        self.file = open(path, "a", encoding="utf-8")
        self.lock = threading.Lock()
        self.last = time.monotonic()
        self.seen = []              # markers looked for, with whether they came
        self.pending = b""
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    @property
    def device(self):
        return os.ttyname(self.slave)

    def read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.pending += chunk
                *whole, self.pending = self.pending.split(b"\n")
                for line in whole:
                    self.file.write(line.decode("utf-8", "replace") + "\n")
                self.file.flush()
                self.last = time.monotonic()

    def note(self, text):
        """A line of the run's own in Orca's log, where it falls among Orca's lines."""
        with self.lock:
            self.file.write(f"{stamp()} - RUN: {text}\n")
            self.file.flush()
        print(f"{CHECK}: {text}", flush=True)

    def contains(self, text):
        with self.lock:
            self.file.flush()
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return any(text in line for line in log)

    def matches(self, pattern):
        """The matches of a compiled pattern in the log's lines so far, in order."""
        with self.lock:
            self.file.flush()
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [found for found in map(pattern.search, log) if found]

    def quiet(self, seconds=QUIET, most=SPEAKING):
        """Until Orca has said what it had to say: its log quiet for a while, or `most` gone."""
        start = time.monotonic()
        end = start + most
        while time.monotonic() < end:
            # Quiet since the call too: what was just done may reach Orca only now.
            if time.monotonic() - max(self.last, start) >= seconds:
                return True
            time.sleep(0.05)
        return False

    def close(self):
        with self.lock:
            if self.pending:
                self.file.write(self.pending.decode("utf-8", "replace") + "\n")
                self.pending = b""
            self.file.flush()


def start_orca(log, top):
    out = open(os.path.join(top, "orca.out"), "w", encoding="utf-8")
    end = time.monotonic() + OTHER_ORCA
    while other_orcas():
        if time.monotonic() > end:
            raise RuntimeError(f"another Orca of this user runs (pids {other_orcas()}), "
                               "and Orca will not start beside it")
        time.sleep(1)
    # Plainly, never with --replace: that would end every Orca of the user.
    orca = subprocess.Popen(["orca", f"--debug-file={log.device}"], stdout=out,
                            stderr=subprocess.STDOUT)
    end = time.monotonic() + ORCA_START
    while not log.contains("ORCA: Starting ATSPI registry."):
        if orca.poll() is not None:
            with open(os.path.join(top, "orca.out"), encoding="utf-8") as said:
                raise RuntimeError(f"Orca ended with code {orca.returncode}: "
                                   f"{said.read().strip()}")
        if time.monotonic() > end:
            raise RuntimeError(f"Orca was not listening within {ORCA_START:.0f} s")
        time.sleep(0.1)
    log.quiet()
    return orca


def stop_orca(orca, program_stop):
    """Orca handles SIGTERM only when an event wakes it, so the program is ended after it: the
    closing window is such an event."""
    if orca is None:
        program_stop()
        return None
    if orca.poll() is None:
        orca.send_signal(signal.SIGTERM)
    program_stop()
    try:
        orca.wait(ORCA_END)
    except subprocess.TimeoutExpired:
        print(f"{CHECK}: Orca did not end within {ORCA_END:.0f} s of SIGTERM", flush=True)
        orca.kill()
        orca.wait()
    return orca.returncode
