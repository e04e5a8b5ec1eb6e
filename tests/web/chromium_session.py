"""The built site served on a free port of 127.0.0.1 by Python's own http.server, and a headless
Chromium in a fresh profile driven through chromedriver: real pointer and key input, the
Chrome DevTools Protocol, and the page read by script. Every process started here is ended by
its own id, whatever happened."""
import os
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

PYTHON = "/usr/bin/python3"
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
POLL = 0.02
SERVER_BINDS = 30.0
TABLE_SHOWS = 60.0

START = time.monotonic()


class Failure(Exception):
    """A check failed or a wait ran out; the message says what was seen."""


def say(line):
    print(f"{time.monotonic() - START:7.2f} {line}", flush=True)


def within(seconds, what, poll, seen=None):
    """Calls poll until it gives something true, for at most `seconds`, and returns that; on
    running out, fails with what `seen` tells of the last state."""
    deadline = time.monotonic() + seconds
    while True:
        got = poll()
        if got:
            return got
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds:.0f} s for {what}" +
                          (f"; last seen: {seen()}" if seen else ""))
        time.sleep(POLL)


class SiteServer:
    """http.server on a port the kernel gave as free: taken for ours once it says it serves,
    and another tried should someone have bound it in between."""

    def __init__(self, site):
        self.site = site
        self.proc = None
        self.port = None

    def start(self):
        """Serves on a free port; started again after stop(), on the same port, so that the
        site keeps its origin (its service worker and caches) across the break."""
        for _ in range(1 if self.port else 5):
            port = self.port or free_port()
            proc = subprocess.Popen(
                [PYTHON, "-u", "-m", "http.server", str(port), "--bind", "127.0.0.1", "-d",
                 self.site], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            if first_line(proc.stdout, SERVER_BINDS).startswith(b"Serving HTTP"):
                self.proc, self.port = proc, port
                return self
            end(proc)
        raise Failure(f"http.server would not serve {self.site} on port {self.port}" if self.port
                      else f"http.server would not serve {self.site} on five free ports")

    def url(self, query=""):
        return f"http://127.0.0.1:{self.port}/{query}"

    def stop(self):
        if self.proc:
            end(self.proc)
            self.proc = None


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def first_line(pipe, seconds):
    ready, _, _ = select.select([pipe], [], [], seconds)
    return pipe.readline() if ready else b""


def end(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def alive(pid, profile):
    """The process `pid` is still the Chromium of this profile (not a later one of that id)."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return profile.encode() in cmdline.read()
    except OSError:
        return False


class Browser:
    """One headless Chromium through chromedriver, in a throwaway profile, on a screen of the
    given pixel ratio."""

    def __init__(self, ratio=1, width=800, height=600):
        self.profile = tempfile.mkdtemp(prefix="zorbin-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", f"--user-data-dir={self.profile}",
                         f"--window-size={width},{height}", "--no-first-run",
                         f"--force-device-scale-factor={ratio}",
                         "--no-default-browser-check", "--disable-extensions"):
            options.add_argument(argument)
        self.service = Service(CHROMEDRIVER)
        try:
            self.driver = webdriver.Chrome(options=options, service=self.service)
        except WebDriverException:
            self.close()
            raise
        # Chromium is chromedriver's child: kept by id, for its end should quit() not bring it.
        driver_pid = self.service.process.pid
        self.chromium = [int(p) for p in os.listdir("/proc") if p.isdigit() and
                         parent(int(p)) == driver_pid and alive(int(p), self.profile)]

    # --- the page ----------------------------------------------------------------------------

    def open(self, url):
        self.driver.get(url)
        self.wait_for_table()

    def reload(self):
        self.driver.refresh()

    def wait_for_table(self):
        within(TABLE_SHOWS, "the table's first frame (performance mark zorbin-table-shown)",
               lambda: self.script("return performance.getEntriesByName("
                                   "'zorbin-table-shown').length > 0"),
               lambda: self.script("return document.body ? document.body.innerText : ''"))

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def metrics(self, width, height):
        """The viewport's size in CSS pixels, at the screen's own pixel ratio."""
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 0, "mobile": False})

    # --- input -------------------------------------------------------------------------------

    def click(self, x, y, times=1):
        """A real pointer moved to (x, y) of the viewport, pressed and released `times` times."""
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(int(x), int(y))
        for _ in range(times):
            actions.pointer_action.click()
        actions.perform()

    def keys(self, *keys):
        chain = ActionChains(self.driver, duration=0)
        for key in keys:
            chain.send_keys(key)
        chain.perform()

    def chord(self, modifier, key):
        ActionChains(self.driver, duration=0).key_down(modifier).send_keys(key) \
            .key_up(modifier).perform()

    def alt(self, letter):
        self.chord(Keys.ALT, letter)

    # --- the end -----------------------------------------------------------------------------

    def close(self):
        try:
            if getattr(self, "driver", None):
                self.driver.quit()
        except WebDriverException:
            pass
        if self.service.process and self.service.process.poll() is None:
            end(self.service.process)
        for pid in getattr(self, "chromium", []):
            if alive(pid, self.profile):
                os.kill(pid, signal.SIGKILL)
        shutil.rmtree(self.profile, ignore_errors=True)


def parent(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return int(stat.read().rsplit(")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return None
