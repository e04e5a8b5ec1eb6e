"""WebKitGTK's MiniBrowser on an Xvfb screen of its own, driven through Debian's
WebKitWebDriver by Selenium. The driver, the browser, its web and network processes and the
screen are ended by their ids; the browser's data, which its automation mode keeps in memory,
and anything GTK writes go to a throwaway folder."""
import json
import os
import random
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import urllib.request

from selenium import webdriver
from selenium.common.exceptions import NoSuchFrameException, WebDriverException
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service
from urllib3.exceptions import HTTPError

from checking import POLL, Failure
from processes import descendants, end, kill_left
from webdriver_browser import WebDriverBrowser

WEBKITDRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
XVFB = "/usr/bin/Xvfb"
SCREEN = "1280x1024x24"
SCREEN_SHOWS = 30.0
TRIES = 5
DRIVER_ANSWERS = 10.0
DISPLAYS = range(1000, 30000)
RESIZES = 30.0
# A viewport read the same this many times in a row, this far apart, has taken its size.
STILL = 3
STILL_POLL = 0.1
VIEWPORT = "return [innerWidth, innerHeight]"
# The page leaving its document while a script of the check runs, in a row.
UNLOADS = 5


class Screen:
    """An Xvfb server on a display of its own, taken once a client reaches it there. Other
    people's X servers on this machine, each with a /tmp of its own, are unseen by Xvfb's lock
    files but share the abstract socket names with ours, and the low displays come and go
    with them: a display is drawn from a wide range of high ones, and another drawn should
    the server not come up there."""

    def __init__(self):
        self.proc, self.display = None, None
        for _ in range(TRIES):
            number = random.choice(DISPLAYS)
            self.proc = subprocess.Popen(
                [XVFB, f":{number}", "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if serving(self.proc, number):
                self.display = f":{number}"
                return
            end(self.proc)
        raise Failure(f"{TRIES} Xvfb servers in a row did not come up on their displays")

    def close(self):
        end(self.proc)


def serving(proc, number):
    """Whether the server `proc` comes up on display `number`: a server there lets a client in
    before it ends (as it does at once should the display be another's)."""
    deadline = time.monotonic() + SCREEN_SHOWS
    while proc.poll() is None and time.monotonic() < deadline:
        if accepts(number):
            return True
        time.sleep(POLL)
    return False


def accepts(number):
    """Whether the X server a client reaches for display `number` lets it in without a cookie:
    Xlib's order, the abstract socket first and then the file, and the setup's first byte, 1
    for a connection accepted."""
    for address in (f"\0/tmp/.X11-unix/X{number}", f"/tmp/.X11-unix/X{number}"):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            client.settimeout(SCREEN_SHOWS)
            try:
                client.connect(address)
            except OSError:
                continue
            # Byte order, protocol 11.0, no authorisation name or data.
            client.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
            try:
                return client.recv(1) == b"\1"
            except OSError:
                return False
    return False


def answers(url):
    """Whether the WebDriver server at `url` says it is ready."""
    try:
        with urllib.request.urlopen(f"{url}/status", timeout=DRIVER_ANSWERS) as status:
            return json.load(status)["value"]["ready"] is True
    except (OSError, ValueError, KeyError, TypeError):
        return False


class WebKitBrowser(WebDriverBrowser):
    def __init__(self, width=800, height=600):
        self.profile = tempfile.mkdtemp(prefix="zorbin-webkit-")
        self.screen, self.service, self.driver = None, None, None
        try:
            self.screen = Screen()
            runtime = os.path.join(self.profile, "runtime")
            os.mkdir(runtime, 0o700)
            environment = dict(os.environ, DISPLAY=self.screen.display, HOME=self.profile,
                               XDG_CONFIG_HOME=os.path.join(self.profile, "config"),
                               XDG_CACHE_HOME=os.path.join(self.profile, "cache"),
                               XDG_DATA_HOME=os.path.join(self.profile, "data"),
                               XDG_RUNTIME_DIR=runtime)
            self.start_driver(environment)
            options = Options()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            self.driver = webdriver.Remote(command_executor=self.service.service_url,
                                           options=options)
            self.fit(width, height)
        except Exception:
            self.close()
            raise

    def start_driver(self, environment):
        """WebKitWebDriver on the IPv4 loopback alone, on a port Selenium found free: should
        another process have bound it in between, the driver ends at once and the port does
        not answer as a driver's, and another port is tried."""
        for _ in range(TRIES):
            self.service = Service(WEBKITDRIVER, env=environment,
                                   service_args=["--host=127.0.0.1"])
            try:
                self.service.start()
                if answers(self.service.service_url):
                    return
            except WebDriverException:
                pass
            self.end_driver()
        raise Failure(f"WebKitWebDriver would not serve on {TRIES} free ports")

    def end_driver(self):
        """The driver ended by its id; Selenium is left nothing to stop, which it would do by
        a request to the driver's port that may never be answered."""
        if self.service.process:
            end(self.service.process)
        self.service.process = None

    def fit(self, width, height):
        """The window sized so that its viewport, inside MiniBrowser's own bar, is width x
        height. The web process learns of a new size a while after the window has it (long,
        on a busy machine): after each resize the viewport is read once it has changed and
        then held still, and the window sized anew by what it still lacks."""
        deadline = time.monotonic() + RESIZES
        inner = self.viewport_after(None, deadline)
        outer = [width, height]
        while inner != [width, height]:
            if time.monotonic() > deadline:
                raise Failure(f"MiniBrowser's viewport is {inner[0]} x {inner[1]} after "
                              f"{RESIZES:.0f} s of resizing, not {width} x {height}")
            self.driver.set_window_rect(x=0, y=0, width=outer[0], height=outer[1])
            inner = self.viewport_after(inner, deadline)
            outer = [outer[0] + width - inner[0], outer[1] + height - inner[1]]

    def viewport_after(self, before, deadline):
        """The viewport's size once it is no longer `before` and has held still."""
        readings = [self.script(VIEWPORT)]
        while time.monotonic() < deadline and (
                len(readings) < STILL or readings[-1] == before or
                any(r != readings[-1] for r in readings[-STILL:])):
            time.sleep(STILL_POLL)
            readings.append(self.script(VIEWPORT))
        return readings[-1]

    def script(self, source, *arguments):
        """As WebDriver's, run again in the next document should the page leave this one while
        it runs: WebKitWebDriver then answers no such frame, where the other drivers wait."""
        for left in reversed(range(UNLOADS)):
            try:
                return super().script(source, *arguments)
            except NoSuchFrameException:
                if not left:
                    raise

    def close(self):
        helpers = []
        if self.service and self.service.process and self.service.process.poll() is None:
            helpers = descendants(self.service.process.pid)
        try:
            if self.driver:
                self.driver.quit()
        except (WebDriverException, HTTPError):
            pass
        if self.service:
            self.end_driver()
        kill_left(helpers)
        if self.screen:
            self.screen.close()
        shutil.rmtree(self.profile, ignore_errors=True)
