"""Chromium as a screen reader's user runs it, for the Orca checks of the page.

A real window, not headless: headless Chromium has no AT-SPI bridge, so Orca would find no
page in it. A fresh profile, no first-run pages, the page in an app window, and the renderer's
accessibility tree built from the start. The DevTools protocol runs over a pipe (fds 3 and 4,
as Chromium's --remote-debugging-pipe wants them), so that a check reads the page's state
without opening a port another run could reach.
"""
import json
import os
import re
import select
import subprocess
import threading
import time

START = 60.0
ANSWER = 30.0
# The document's busy state as Orca takes it from its queue: (1, 0, 0) busy, (0, 0, 0) not.
DOCUMENT_BUSY = re.compile(r"Dequeued object:state-changed:busy \[document web \| [^]]*\] \((\d),")
LOADS = 3
SHOWN = ('!!document.getElementById("window") && '
         '!document.getElementById("window").hidden')


class Failed(Exception):
    pass


class Chromium:
    def __init__(self, url, top):
        self.top = top
        profile = os.path.join(top, "chromium-profile")
        # Chromium speaks English here (no Japanese pack), so it offers to translate the
        # page, in a bar Orca reads out: turned off, as a Japanese player never sees it.
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w",
                  encoding="utf-8") as preferences:
            json.dump({"translate": {"enabled": False}}, preferences)
        to_chromium, self.commands = os.pipe()
        self.replies, from_chromium = os.pipe()
        flags = ["--user-data-dir=" + profile, "--no-first-run", "--no-default-browser-check",
                 "--force-renderer-accessibility", "--remote-debugging-pipe",
                 "--password-store=basic", "--disable-gpu",
                 "--window-position=0,0", "--window-size=1280,1000", "--app=" + url]
        # Bash (dash takes fds of one digit only) puts the pipe's ends where Chromium looks for them, then becomes Chromium.
        shell = (f"exec 3<&{to_chromium} 4>&{from_chromium} {to_chromium}<&- "
                 f"{from_chromium}>&-; exec chromium \"$@\"")
        self.out = open(os.path.join(top, "chromium.out"), "w", encoding="utf-8")
        self.proc = subprocess.Popen(["bash", "-c", shell, "chromium"] + flags,
                                     pass_fds=(to_chromium, from_chromium),
                                     stdout=self.out, stderr=subprocess.STDOUT)
        os.close(to_chromium)
        os.close(from_chromium)
        self.next_id = 0
        self.pending = b""
        self.lock = threading.Lock()
        self.session = None

    # --- the DevTools protocol ---------------------------------------------------------------

    def call(self, method, params=None, session=None):
        with self.lock:
            self.next_id += 1
            asked = self.next_id
            message = {"id": asked, "method": method, "params": params or {}}
            if session:
                message["sessionId"] = session
            os.write(self.commands, json.dumps(message).encode() + b"\0")
            end = time.monotonic() + ANSWER
            while True:
                reply = self.read_message(end)
                if reply.get("id") == asked:
                    if "error" in reply:
                        raise Failed(f"{method}: {reply['error']}")
                    return reply["result"]

    def read_message(self, end):
        while b"\0" not in self.pending:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.replies], [], [], left)[0]:
                raise Failed("Chromium did not answer on its DevTools pipe")
            chunk = os.read(self.replies, 65536)
            if not chunk:
                raise Failed(f"Chromium ended (code {self.proc.poll()}); see {self.out.name}")
            self.pending += chunk
        message, self.pending = self.pending.split(b"\0", 1)
        return json.loads(message)

    def attach(self, url_start):
        """The page's target, once it has loaded: every later evaluate() runs in it."""
        end = time.monotonic() + START
        while time.monotonic() < end:
            pages = [t for t in self.call("Target.getTargets")["targetInfos"]
                     if t["type"] == "page" and t["url"].startswith(url_start)]
            if pages:
                self.session = self.call("Target.attachToTarget",
                                         {"targetId": pages[0]["targetId"],
                                          "flatten": True})["sessionId"]
                return
            time.sleep(0.2)
        raise Failed(f"no page at {url_start} within {START:.0f} s")

    def navigate(self, url):
        """Goes to url in the attached page, as a player goes to a page in a browser already
        open."""
        self.call("Page.navigate", {"url": url}, self.session)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression,
                                                "returnByValue": True}, self.session)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise Failed("the page's state could not be read: " +
                         details.get("exception", {}).get("description", details["text"]))
        return result["result"].get("value")

    def wait_for(self, expression, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.1)
        raise Failed(f"{what} within {seconds:.0f} s")

    # --- the window --------------------------------------------------------------------------

    def window(self):
        """The X window of the browser's process, once it shows."""
        end = time.monotonic() + START
        while time.monotonic() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(self.proc.pid)], capture_output=True, text=True,
                                   check=False).stdout.split()
            if found:
                return found[-1]
            if self.proc.poll() is not None:
                raise Failed(f"Chromium ended (code {self.proc.returncode}); "
                             f"see {self.out.name}")
            time.sleep(0.2)
        raise Failed(f"no Chromium window within {START:.0f} s")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        for fd in (self.commands, self.replies):
            try:
                os.close(fd)
            except OSError:
                pass


def load_game(browser, log, url, quiet):
    """Goes to the game's page, and again while Orca takes it for still loading. Orca adds an
    event to its queue only after asking the bus about it, and the events that come meanwhile
    go in first: on a busy machine the document's "busy" can so come after its "not busy" and
    its load-complete, and Orca stays silent about focus moving into a box for as long as it
    thinks the page is loading. A player would hear "Loading. Please wait." and load the page
    again. `log` is Orca's (orca_session.OrcaLog), quiet for `quiet` seconds once it has read
    the page."""
    for _ in range(LOADS):
        log.note(f"Chromium goes to {url}")
        browser.navigate(url)
        browser.wait_for(SHOWN, 60, "the table showing")
        log.quiet(quiet, 20)
        states = log.matches(DOCUMENT_BUSY)
        if not states or states[-1].group(1) == "0":
            return
        log.note("Orca took the document's busy state out of order and holds the page for "
                 "loading")
    raise Failed(f"Orca held the page for loading in {LOADS} loads")
